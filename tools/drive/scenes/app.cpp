/*
 * Lists the app's own scenes: those without arguments get a single opening with an empty argument
 * list, while `GateSence` gets one for each value up to `LoadingSence::objNum`, its second
 * argument held at 1.
 */
#include "app/catalogue_scene.h"
#include "app/feedback_scene.h"
#include "app/loading_scene.h"
#include "app/title_menu_scene.h"
#include "drive/scene_index.h"

namespace park {

void addAppScenes(SceneIndex& index) {
  index.add("LoadingSence", &LoadingSence::createScene);
  index.add("MenuSence", &MenuSence::createScene);
  index.add("CommentSence", &CommentSence::createScene);
  index.add("GateSence", &GateSence::createScene, {range(1, LoadingSence::objNum), {1}});
}

}  // namespace park
