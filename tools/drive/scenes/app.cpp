#include "app/comment_sence.h"
#include "app/gate_sence.h"
#include "app/loading_sence.h"
#include "app/menu_sence.h"
#include "drive/scene_index.h"

namespace park {

void addAppScenes(SceneIndex& index) {
  index.add("LoadingSence", &LoadingSence::createScene);
  index.add("MenuSence", &MenuSence::createScene);
  index.add("CommentSence", &CommentSence::createScene);
  index.add("GateSence", &GateSence::createScene, {range(1, LoadingSence::objNum), {1}});
}

}  // namespace park
