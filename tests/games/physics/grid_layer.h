#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/tilemap/tile_map.h"
#include "games/physics/frame/physics_world.h"

namespace park {

/// A layer from rows of text, the top one first. Characters that the legend lacks are empty cells.
inline TileLayer gridLayer(std::string name, Size tileSize, const std::vector<std::string>& rows,
                           std::map<char, int> legend) {
  TileLayer layer{std::move(name), static_cast<int>(rows.front().size()), static_cast<int>(rows.size()),
                  tileSize};
  for (const std::string& row : rows) {
    for (const char symbol : row) layer.gids.push_back(legend[symbol]);
  }
  return layer;
}

inline void runTicks(PhysicsWorld& world, int count) {
  for (int i = 0; i < count; ++i) world.tick();
}

/// Says whether `done()` came about within a minute of play.
bool tickUntil(PhysicsWorld& world, const auto& done) {
  for (int i = 0; i < 1800; ++i) {
    if (done()) return true;
    world.tick();
  }
  return false;
}

}  // namespace park
