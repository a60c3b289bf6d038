/*
 * Turns the XML of a TMX map into plain structs and answers questions about their cells. Parsing
 * reads the tile size first, because layers and objects are both placed with it, then the
 * tilesets, layers and object groups. The file counts rows and heights from the top, while the
 * results have y up, so cells and objects are flipped on the way. A picture's own coordinates stay
 * counted from its top.
 */
#include "engine/tilemap/tile_map.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

#include <pugixml.hpp>

#include "engine/storage/assets.h"

namespace park {
namespace {

/// An editor keeps a tile's flips in the top four bits of its number.
constexpr std::uint32_t kGidBits = 0x0FFF'FFFF;

Size tileSizeOf(pugi::xml_node element) {
  return {element.attribute("tilewidth").as_int(), element.attribute("tileheight").as_int()};
}

// Whatever stands between two runs of digits counts as a separator, line breaks included. A
// flipped tile such as 2147483653, which is 0x80000005, becomes 5. A number too big for 32 bits
// leaves `gid` at 0, an empty cell, and its digits are still passed, so the cells after it keep
// their places.
std::vector<int> readGids(std::string_view csv) {
  constexpr std::string_view kDigits = "0123456789";
  std::vector<int> gids;
  for (std::size_t at = csv.find_first_of(kDigits); at != std::string_view::npos;) {
    std::uint32_t gid = 0;
    const char* const end = std::from_chars(csv.data() + at, csv.data() + csv.size(), gid).ptr;
    gids.push_back(static_cast<int>(gid & kGidBits));
    at = csv.find_first_of(kDigits, end - csv.data());
  }
  return gids;
}

// At least one column is kept, since Tileset::source divides by that number.
Tileset readTileset(pugi::xml_node element) {
  return {.picture = element.child("image").attribute("source").value(),
          .firstGid = element.attribute("firstgid").as_int(1),
          .count = element.attribute("tilecount").as_int(),
          .columns = std::max(1, element.attribute("columns").as_int()),
          .tileSize = tileSizeOf(element),
          .margin = element.attribute("margin").as_float(),
          .spacing = element.attribute("spacing").as_float()};
}

// A layer in another encoding finds no CSV data and gets no gids, which isComplete then turns
// down.
TileLayer readLayer(pugi::xml_node element, Size tileSize) {
  return {.name = element.attribute("name").value(),
          .columns = element.attribute("width").as_int(),
          .rows = element.attribute("height").as_int(),
          .tileSize = tileSize,
          .gids = readGids(element.find_child_by_attribute("data", "encoding", "csv").child_value())};
}

// gidAt indexes `gids` after checking only the column and row, so the count must match exactly.
// The product is taken in 64 bits because two large ints could overflow.
bool isComplete(const TileLayer& layer) {
  return layer.columns > 0 && layer.rows > 0 &&
         std::ssize(layer.gids) == std::int64_t{layer.columns} * layer.rows;
}

ObjectGroup readObjectGroup(pugi::xml_node element, float mapHeight) {
  ObjectGroup group{.name = element.attribute("name").value(), .objects = {}};
  for (const pugi::xml_node object : element.children("object")) {
    const auto number = [&](const char* name) { return object.attribute(name).as_float(); };
    // The file gives the distance from the map's top to the object's top. In a map 320 high, an
    // object at y 64 with height 32 has its bottom at 320 - 64 - 32 = 224.
    const float bottom = mapHeight - number("y") - number("height");
    group.objects.push_back({.name = object.attribute("name").value(),
                             .type = number("type"),
                             .box = {number("x"), bottom, number("width"), number("height")}});
  }
  return group;
}

// The first of several equal names wins. The pointer leads into the vector, so it holds only until
// the vector changes or goes.
template <typename Named>
const Named* findNamed(const std::vector<Named>& items, std::string_view name) {
  const auto found = std::ranges::find(items, name, &Named::name);
  return found == items.end() ? nullptr : &*found;
}

}  // namespace

int TileLayer::gidAt(int column, int row) const {
  if (column < 0 || column >= columns || row < 0 || row >= rows) return 0;
  return gids[row * columns + column];
}

// In a layer of 4 rows with tiles 32 high, row 0 starts at y 96 and row 3 at y 0.
Rect TileLayer::cell(int column, int row) const {
  const Vec2 place{column, rows - 1 - row};
  return {place.x * tileSize.width, place.y * tileSize.height, tileSize.width, tileSize.height};
}

std::vector<Tile> TileLayer::tiles() const {
  std::vector<Tile> found;
  for (int column = 0; column < columns; ++column) {
    for (int row = 0; row < rows; ++row) {
      if (const int gid = gidAt(column, row)) found.push_back({gid, cell(column, row)});
    }
  }
  return found;
}

// Meant for a gid that the tileset holds. With firstGid 1, 4 columns, tiles of 32, margin 1 and
// spacing 2, gid 6 is index 5, so column 1 and row 1, and its corner is at 1 + 1 * 34 = 35 both
// ways.
Rect Tileset::source(int gid) const {
  const Vec2 place{(gid - firstGid) % columns, (gid - firstGid) / columns};
  return {margin + place.x * (tileSize.width + spacing), margin + place.y * (tileSize.height + spacing),
          tileSize.width, tileSize.height};
}

TileMap TileMap::parse(std::string_view tmx) {
  pugi::xml_document document;
  if (!document.load_buffer(tmx.data(), tmx.size())) return {};
  const pugi::xml_node root = document.child("map");
  const Size tileSize = tileSizeOf(root);
  // A map without a usable tile size is refused here, so cell lengths are above 0 wherever they
  // are divided by.
  if (tileSize.width <= 0 || tileSize.height <= 0) return {};

  TileMap map;
  for (const pugi::xml_node element : root.children("tileset")) map.tilesets.push_back(readTileset(element));
  for (const pugi::xml_node element : root.children("layer")) {
    map.layers.push_back(readLayer(element, tileSize));
    // One incomplete layer discards the whole map, tilesets included.
    if (!isComplete(map.layers.back())) return {};
  }
  // The map's height is given in tiles, and objects are placed in pixels.
  const float mapHeight = root.attribute("height").as_float() * tileSize.height;
  for (const pugi::xml_node element : root.children("objectgroup")) {
    map.objectGroups.push_back(readObjectGroup(element, mapHeight));
  }
  return map;
}

TileMap TileMap::load(std::string_view file) {
  TileMap map = parse(assets().read(file));
  // parse reports no error of its own, so an empty result stands for a file that is absent, broken
  // or of another kind.
  if (map.layers.empty() && map.objectGroups.empty()) assets().noteMissing(file);
  return map;
}

const TileLayer* TileMap::layer(std::string_view name) const {
  return findNamed(layers, name);
}

const ObjectGroup* TileMap::objectGroup(std::string_view name) const {
  return findNamed(objectGroups, name);
}

}  // namespace park
