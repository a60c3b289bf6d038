/*
 * Draws the tile layers of a map cell by cell. The constructor copies the layers to be shown and
 * fetches a texture for each tileset they use, so the map itself need not outlive the node.
 * Drawing works backwards from the visible area to a range of columns and rows, and goes through
 * just those in each layer.
 */
#include "engine/tilemap/tile_map_node.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/canvas.h"

namespace park {
namespace {

/// The cell, of `count` along one axis, that a coordinate lies in or nearest to.
int cellIndex(float coordinate, float cellLength, int count) {
  // The clamp comes before the cast, since a float far outside the range of int must not be
  // converted. `count` must be at least 1.
  return static_cast<int>(
      std::clamp(std::floor(coordinate / cellLength), 0.0f, static_cast<float>(count - 1)));
}

}  // namespace

TileMapNode::TileMapNode(const TileMap& map, const std::vector<std::string_view>& hiddenLayers) {
  for (const TileLayer& layer : map.layers) {
    if (std::ranges::find(hiddenLayers, layer.name) == hiddenLayers.end()) layers_.push_back(layer);
  }
  for (const Tileset& tileset : map.tilesets) {
    const auto usesTileset = [&](const TileLayer& layer) {
      return std::ranges::any_of(layer.gids, [&](int gid) { return tileset.holds(gid); });
    };
    if (std::ranges::any_of(layers_, usesTileset)) sheets_.push_back({tileset, texture(tileset.picture)});
  }
}

void TileMapNode::draw(const DrawContext& context) const {
  // The clip area is taken back into the map's coordinates. Under a rotation the hull is larger
  // than what is seen, which costs some extra tiles but loses none.
  const Rect seen = context.toView.inverse().hull(context.clip);
  for (const TileLayer& layer : layers_) drawLayer(layer, seen, context);
}

void TileMapNode::drawLayer(const TileLayer& layer, const Rect& seen, const DrawContext& context) const {
  const auto columnAt = [&](float x) { return cellIndex(x, layer.tileSize.width, layer.columns); };
  // Rows count from the top while y points up, so the top of the seen area gives the smallest row
  // and the loop starts there.
  const auto rowAt = [&](float y) {
    return layer.rows - 1 - cellIndex(y, layer.tileSize.height, layer.rows);
  };
  const Color tint = kWhite.faded(context.opacity);

  for (int row = rowAt(seen.top()); row <= rowAt(seen.y); ++row) {
    for (int column = columnAt(seen.x); column <= columnAt(seen.right()); ++column) {
      const int gid = layer.gidAt(column, row);
      // With tilesets numbered from 1, an empty cell's 0 belongs to no sheet and is skipped like
      // an unknown number.
      const auto sheet = std::ranges::find_if(sheets_, [&](const Sheet& s) { return s.tileset.holds(gid); });
      if (sheet == sheets_.end() || sheet->texture->isEmpty()) continue;
      const Transform toView = context.toView * Transform::translation(layer.cell(column, row).origin());
      sheet->texture->draw(context.canvas, sheet->tileset.source(gid), toView, tint);
    }
  }
}

}  // namespace park
