#pragma once

#include <string_view>
#include <vector>

#include "engine/graphics/texture.h"
#include "engine/scene/node.h"
#include "engine/tilemap/tile_map.h"

namespace park {

/// Draws the tile layers of a map, with its bottom left corner at the node's position. Only the tiles in view
/// cost anything, so a map may be any size.
class TileMapNode : public Node {
 public:
  /// `hiddenLayers` are those that the game replaces with sprites or that must not be seen.
  explicit TileMapNode(const TileMap& map, const std::vector<std::string_view>& hiddenLayers = {});

 private:
  struct Sheet {
    Tileset tileset;
    TexturePtr texture;
  };

  void draw(const DrawContext& context) const override;
  void drawLayer(const TileLayer& layer, const Rect& seen, const DrawContext& context) const;

  std::vector<TileLayer> layers_;
  /// Only those that the drawn layers use.
  std::vector<Sheet> sheets_;
};

}  // namespace park
