#include "drive/scene_index.h"

namespace park {

void addPuzzleScenes(SceneIndex&) {}

}  // namespace park
