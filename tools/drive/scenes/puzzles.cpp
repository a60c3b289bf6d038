/*
 * Lists the four puzzle games, first their gate scenes and then their play scenes. Each play scene
 * is opened at every gate from 1 to a constant of its game, so a gate added there is picked up
 * without a change here.
 */
#include "drive/scene_index.h"
#include "games/puzzles/card_memory/card_memory_scene.h"
#include "games/puzzles/line_loop/line_loop_scene.h"
#include "games/puzzles/polyomino/polyomino_scene.h"
#include "games/puzzles/ring_towers/ring_towers_scene.h"

namespace park {

void addPuzzleScenes(SceneIndex& index) {
  index.add("Game1GateSence", &Game1GateSence::createScene, {{1}, {1}});
  index.add("Game2GateSence", &Game2GateSence::createScene, {{1}, {1}});
  index.add("Game3GateSence", &Game3GateSence::createScene, {{1}, {1}});
  // Unlike the three above, this one is opened with two values of its first argument, as (1, 1)
  // and (2, 1).
  index.add("Game4GateSence", &Game4GateSence::createScene, {{1, 2}, {1}});
  index.add("GameSence1", &GameSence1::createScene, {range(1, kLineLoopGates)});
  index.add("GameSence2", &GameSence2::createScene, {range(1, kCardMemoryGates)});
  index.add("GameSence3", &GameSence3::createScene, {range(1, kRingTowerGates)});
  index.add("GameSence4", &GameSence4::createScene, {range(1, kPolyominoGates)});
}

}  // namespace park
