#include "drive/scene_index.h"

namespace park {

void addPhysicsScenes(SceneIndex&) {}

}  // namespace park
