#include "drive/scene_index.h"

namespace park {

void addQuickplayScenes(SceneIndex&) {}

}  // namespace park
