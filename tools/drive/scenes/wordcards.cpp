#include "drive/scene_index.h"

namespace park {

void addWordcardScenes(SceneIndex&) {}

}  // namespace park
