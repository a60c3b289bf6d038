/*
 * Declares one factory per game; each takes a tile map and hands back a Trial, which a TrialMaker
 * can wrap for search() and relax().
 */
#pragma once

// How the search plays each game.

#include <memory>

#include "engine/tilemap/tile_map.h"
#include "solve/search.h"

namespace park {

// Check isPlayable() on the result before using its world or moves.
std::unique_ptr<Trial> bouncingBallTrial(const TileMap& map);
std::unique_ptr<Trial> removeBlocksTrial(const TileMap& map);
std::unique_ptr<Trial> bigFishTrial(const TileMap& map);
std::unique_ptr<Trial> platformerTrial(const TileMap& map);
std::unique_ptr<Trial> runnerTrial(const TileMap& map);
std::unique_ptr<Trial> orchardTrial(const TileMap& map);

}  // namespace park
