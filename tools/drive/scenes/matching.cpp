#include "drive/scene_index.h"

namespace park {

void addMatchingScenes(SceneIndex&) {}

}  // namespace park
