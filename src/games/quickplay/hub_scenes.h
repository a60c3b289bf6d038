#pragma once

// The two hubs of picture buttons, from which the child picks a number game or a balloon challenge.

#include "engine/scene/scene.h"

namespace park {

/// Six picture buttons, one for each number game.
struct Game580GateSence {
  static ScenePtr createScene(int pageNo, bool changeBgMusic);
  /// The way back from the game of button `id`.
  static ScenePtr pageWith(int id);
};

/// Two pages of eight numbered icons, one for each balloon challenge. All are open from the start.
struct Game582GateSence {
  static ScenePtr createScene(int pageNo, bool changeBgMusic);
  /// The way back from the challenge of icon `id`.
  static ScenePtr pageWith(int id);
};

}  // namespace park
