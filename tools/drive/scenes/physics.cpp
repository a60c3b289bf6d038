#include "drive/scene_index.h"
#include "games/physics/orchard/orchard_sence.h"
#include "games/physics/platformer/platformer_sence.h"
#include "games/physics/runner/runner_sence.h"

namespace park {

void addPhysicsScenes(SceneIndex& index) {
  index.add("Game104GateSence", &Game104GateSence::createScene, {{1}, {1}});
  index.add("GameSence104", &GameSence104::createScene, {range(1, 12)});
  index.add("Game406GateSence", &Game406GateSence::createScene, {range(1, 6)});
  index.add("GameSence406", &GameSence406::createScene, {range(1, 6)});
  index.add("Game410GateSence", &Game410GateSence::createScene, {range(1, 10)});
  index.add("GameSence410", &GameSence410::createScene, {range(1, 10), {0}});
}

}  // namespace park
