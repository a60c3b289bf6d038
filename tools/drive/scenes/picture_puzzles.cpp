#include "drive/scene_index.h"

namespace park {

void addPicturePuzzleScenes(SceneIndex&) {}

}  // namespace park
