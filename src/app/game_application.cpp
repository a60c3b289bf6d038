/*
 * Keeps the host's options in one static object that scenes can read and change, and starts the
 * run with the loading scene.
 */
#include "app/game_application.h"

#include "app/loading_scene.h"
#include "common/game_util.h"

namespace park {

GameApplication::GameApplication(AppOptions options) {
  GameApplication::options() = std::move(options);
}

AppOptions& GameApplication::options() {
  static AppOptions options;
  return options;
}

void GameApplication::launched() {
  GameUtil::isSoundOpen = true;
  GameUtil::isEffectOpen = true;
  // The texts come first, because the loading scene's constructor already asks for one.
  texts().load("strings.plist");
  director().showAtOnce(LoadingSence::createScene());
}

}  // namespace park
