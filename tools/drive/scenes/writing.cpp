#include "drive/scene_index.h"

namespace park {

void addWritingScenes(SceneIndex&) {}

}  // namespace park
