/*
 * Lists the physics games, gate scenes and play scenes alike, with the arguments that each is
 * opened with. Some ranges end in the play scene's own `kGates` and so follow the game; the others
 * are plain numbers kept here.
 */
#include "drive/scene_index.h"
#include "games/physics/big_fish/big_fish_scene.h"
#include "games/physics/bouncing_ball/bouncing_ball_scene.h"
#include "games/physics/garden/garden_scene.h"
#include "games/physics/orchard/orchard_scene.h"
#include "games/physics/platformer/platformer_scene.h"
#include "games/physics/remove_blocks/remove_blocks_scene.h"
#include "games/physics/runner/runner_scene.h"

namespace park {

void addPhysicsScenes(SceneIndex& index) {
  // Three openings that differ in the first argument alone: (1, 1), (2, 1) and (3, 1).
  index.add("Game101GateSence", &Game101GateSence::createScene, {range(1, 3), {1}});
  index.add("GameSence101", &GameSence101::createScene, {range(1, GameSence101::kGates)});
  index.add("Game102GateSence", &Game102GateSence::createScene, {{1}, {1}});
  index.add("GameSence102", &GameSence102::createScene, {range(1, GameSence102::kGates)});
  index.add("Game103GateSence", &Game103GateSence::createScene, {{1}, {1}});
  index.add("GameSence103", &GameSence103::createScene, {range(1, GameSence103::kGates)});
  // This class has one opening and no gate scene beside it in the list.
  index.add("GameSence402", &GameSence402::createScene, {{1}});
  index.add("Game104GateSence", &Game104GateSence::createScene, {{1}, {1}});
  // Here the bound is written out, so a change in the number of gates has to be made here too.
  index.add("GameSence104", &GameSence104::createScene, {range(1, 12)});
  index.add("Game406GateSence", &Game406GateSence::createScene, {range(1, 6)});
  index.add("GameSence406", &GameSence406::createScene, {range(1, 6)});
  // The gate scene and the play scene cover the same ten numbers; the play scene's second argument
  // stays 0.
  index.add("Game410GateSence", &Game410GateSence::createScene, {range(1, 10)});
  index.add("GameSence410", &GameSence410::createScene, {range(1, 10), {0}});
}

}  // namespace park
