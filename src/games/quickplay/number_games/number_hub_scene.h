#pragma once

// A page of six picture buttons, from which the child picks a number game.

#include "engine/scene/scene.h"

namespace park {

struct Game580GateSence {
  static ScenePtr createScene(int pageNo, bool changeBgMusic);
  /// The way back from the game of button `id`.
  static ScenePtr pageWith(int id);
};

}  // namespace park
