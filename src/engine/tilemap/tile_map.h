#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"

namespace park {

/// A cell that holds a tile.
struct Tile {
  /// The tile's number among all the map's tilesets, from 1.
  int gid = 0;
  /// In the map's pixels, y up.
  Rect cell;
};

struct TileLayer {
  std::string name;
  int columns = 0;
  int rows = 0;
  Size tileSize;
  /// Row by row from the top; 0 is an empty cell.
  std::vector<int> gids;

  /// Row 0 is the top row. Outside the layer every cell is empty.
  int gidAt(int column, int row) const;
  Rect cell(int column, int row) const;
  /// Column by column from the left, and in each from the top.
  std::vector<Tile> tiles() const;
};

struct MapObject {
  std::string name;
  /// The object's type read as a number; 0 if it has none.
  float type = 0;
  /// In the map's pixels, y up.
  Rect box;
};

struct ObjectGroup {
  std::string name;
  std::vector<MapObject> objects;
};

/// Tiles cut from one picture.
struct Tileset {
  std::string picture;
  int firstGid = 1;
  int count = 0;
  int columns = 0;
  Size tileSize;
  float margin = 0;
  float spacing = 0;

  bool holds(int gid) const { return gid >= firstGid && gid - firstGid < count; }
  /// Where a tile is in the picture, from its top left corner.
  Rect source(int gid) const;
};

/// An orthogonal TMX map whose layers are written as CSV. It is only data; TileMapNode draws it.
struct TileMap {
  std::vector<Tileset> tilesets;
  /// The bottom layer first.
  std::vector<TileLayer> layers;
  std::vector<ObjectGroup> objectGroups;

  /// A text that is not such a map gives a map without layers or objects.
  static TileMap parse(std::string_view tmx);
  /// A file that cannot be read is noted, and gives such an empty map too.
  static TileMap load(std::string_view file);

  /// Null if there is none of that name.
  const TileLayer* layer(std::string_view name) const;
  const ObjectGroup* objectGroup(std::string_view name) const;
};

}  // namespace park
