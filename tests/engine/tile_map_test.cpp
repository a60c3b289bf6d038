/*
 * Parses a small inline map and checks the cells, tile numbers and object boxes it yields, then
 * damages copies of that text and expects no layers from them. The drawing test skips parsing: it
 * builds two layers in code, puts them on the stage in a node and compares what reaches a
 * recording canvas.
 */
#include "engine/tilemap/tile_map.h"

#include "engine/graphics/canvas.h"
#include "engine/tilemap/tile_map_node.h"
#include "stage.h"

namespace park {
namespace {

constexpr std::string_view kMap = R"(
  <map width="3" height="2" tilewidth="40" tileheight="30">
    <tileset firstgid="5" tilewidth="40" tileheight="30" margin="1" spacing="2" tilecount="4" columns="2">
      <image source="sheet.png"/>
    </tileset>
    <layer name="roads" width="3" height="2"><data encoding="csv">
      0,8,0,
      5,2147483654,0
    </data></layer>
    <objectgroup name="objs"><object name="door" type="7.5" x="10" y="5" width="20" height="15"/></objectgroup>
  </map>)";

TEST(TileMap, GivesCellsAndObjectsFromTheBottomLeft) {
  const TileMap map = TileMap::parse(kMap);
  // Empty cells are left out and y counts up from the bottom row. The order is column by column,
  // each from its top: gid 5 at (0, 0), 8 at (40, 30), then 6 at (40, 0).
  const std::vector<Tile> tiles = map.layer("roads")->tiles();
  ASSERT_EQ(tiles.size(), 3u);
  EXPECT_EQ(tiles[0].cell, (Rect{0, 0, 40, 30}));
  EXPECT_EQ(tiles[1].cell, (Rect{40, 30, 40, 30}));
  // 2147483654 is 2^31 + 6, so the flip sits in the top bit.
  EXPECT_EQ(tiles[2].gid, 6) << "an editor's flip is no part of the number";
  // Gid 8 has index 3 in its set, which is column 1, row 1: x = 1 + (40 + 2), y = 1 + (30 + 2).
  EXPECT_EQ(map.tilesets.at(0).source(8), (Rect{43, 33, 40, 30}));

  const MapObject& door = map.objectGroup("objs")->objects.at(0);
  // The map is 60 high, so the door's lower edge is at 60 - 5 - 15 = 40.
  EXPECT_EQ(door.box, (Rect{10, 40, 20, 15}));
  EXPECT_EQ(door.type, 7.5f);
  EXPECT_EQ(map.layer("other"), nullptr);
}

TEST(TileMap, ADamagedMapHasNoLayers) {
  // Changes the first match alone; `from` must occur in kMap, or replace() throws.
  const auto edited = [](std::string_view from, std::string_view to) {
    return std::string(kMap).replace(kMap.find(from), from.size(), to);
  };
  for (const std::string& text : {std::string(), std::string(kMap.substr(0, 300)), edited("0,8,0,", ""),
                                  edited("csv", "base64"), edited(R"(tilewidth="40")", "")}) {
    EXPECT_THAT(TileMap::parse(text).layers, IsEmpty()) << text;
  }
}

/// Notes where textures are drawn.
struct TileRecorder : Canvas {
  float density() const override { return 1; }
  void drawTexture(const Texture&, const Rect& source, const Transform& toView, Color) override {
    boxes.push_back(toView.hull(Rect::of(source.size())));
  }
  void fillTriangles(std::span<const Vertex>) override {}
  void clipped(const Rect&, const std::function<void()>&) override {}
  void warped(std::span<const Vertex>, const std::function<void()>&) override {}

  std::vector<Rect> boxes;
};

using TileDrawing = Stage;

TEST_F(TileDrawing, DrawsJustTheTilesInViewOfTheLayersThatAreShown) {
  const TileLayer full{"shown", 100, 100, {40, 40}, std::vector<int>(10'000, 1)};
  TileLayer hidden = full;
  hidden.name = "hidden";
  const TileMap map{.tilesets = {{.picture = "ball.png", .count = 1, .columns = 1, .tileSize = {40, 40}}},
                    .layers = {full, hidden}};
  // The offset leaves columns 25 to 45 and rows 50 to 62 in view: 25 * 40 - 1010 = -10 is the left
  // edge, 62 * 40 - 2010 = 470 the bottom of the top row.
  stage->add(std::make_unique<TileMapNode>(map, std::vector<std::string_view>{"hidden"}), {-1010, -2010});

  TileRecorder canvas;
  stage->render({canvas});
  ASSERT_EQ(canvas.boxes.size(), 21u * 13u);
  EXPECT_EQ(canvas.boxes.front(), (Rect{-10, 470, 40, 40}));
  EXPECT_EQ(canvas.boxes.back(), (Rect{790, -10, 40, 40}));
}

}  // namespace
}  // namespace park
