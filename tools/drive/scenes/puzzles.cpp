#include "drive/scene_index.h"
#include "games/puzzles/card_memory/game_sence2.h"
#include "games/puzzles/gate_grids.h"
#include "games/puzzles/line_loop/game_sence1.h"
#include "games/puzzles/polyomino/game_sence4.h"
#include "games/puzzles/ring_towers/game_sence3.h"

namespace park {

void addPuzzleScenes(SceneIndex& index) {
  index.add("Game1GateSence", &Game1GateSence::createScene, {{1}, {1}});
  index.add("Game2GateSence", &Game2GateSence::createScene, {{1}, {1}});
  index.add("Game3GateSence", &Game3GateSence::createScene, {{1}, {1}});
  index.add("Game4GateSence", &Game4GateSence::createScene, {{1, 2}, {1}});
  index.add("GameSence1", &GameSence1::createScene, {range(1, kLineLoopGates)});
  index.add("GameSence2", &GameSence2::createScene, {range(1, kCardMemoryGates)});
  index.add("GameSence3", &GameSence3::createScene, {range(1, kRingTowerGates)});
  index.add("GameSence4", &GameSence4::createScene, {range(1, kPolyominoGates)});
}

}  // namespace park
