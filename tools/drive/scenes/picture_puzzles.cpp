/*
 * Lists the picture puzzles. Several play scenes take three arguments, whose values multiply, so a
 * single line can add hundreds of openings and lengthen every tool run that visits them all.
 */
#include "drive/scene_index.h"
#include "games/picture_puzzles/block_shift/block_shift_scene.h"
#include "games/picture_puzzles/jigsaw/card_jigsaw_scene.h"
#include "games/picture_puzzles/jigsaw/framed_jigsaw_scene.h"
#include "games/picture_puzzles/jigsaw/shaped_jigsaw_scene.h"
#include "games/picture_puzzles/tile_swap/tile_swap_scene.h"

namespace park {

void addPicturePuzzleScenes(SceneIndex& index) {
  index.add("Game201GateSence", &Game201GateSence::createScene, {range(1, 2), {1}});
  // Only the first argument varies, giving eight openings from (1, 4, 1) to (8, 4, 1).
  index.add("GameSence201", &GameSence201::createScene, {range(1, 8), {4}, {1}});
  index.add("Game405GateSence", &Game405GateSence::createScene, {range(1, 6), {1}});
  // 48 x 2 x 1 = 96 openings, in the order (1, 4, 1), (1, 9, 1), (2, 4, 1) and so on.
  index.add("GameSence405", &GameSence405::createScene, {range(1, 48), {4, 9}, {1}});
  index.add("Game510GateSence", &Game510GateSence::createScene, {range(1, 10), {1}});
  // 80 x 3 x 1 = 240 openings.
  index.add("GameSence510", &GameSence510::createScene, {range(1, 80), {4, 9, 16}, {1}});
  index.add("Game513GateSence", &Game513GateSence::createScene, {{1}, {1}});
  index.add("GameSence513", &GameSence513::createScene, {range(1, 15)});
  index.add("Game514GateSence", &Game514GateSence::createScene, {{1}, {1}});
  index.add("GameSence514", &GameSence514::createScene, {range(1, kBlockLevels)});
}

}  // namespace park
