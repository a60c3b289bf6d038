#include "drive/scene_index.h"

namespace park {

void addLearningScenes(SceneIndex&) {}

}  // namespace park
