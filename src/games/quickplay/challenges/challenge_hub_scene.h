#pragma once

// Two pages of eight numbered icons, from which the child picks a balloon challenge. All are open from the
// start.

#include "engine/scene/scene.h"

namespace park {

struct Game582GateSence {
  static ScenePtr createScene(int pageNo, bool changeBgMusic);
  /// The way back from the challenge of icon `id`.
  static ScenePtr pageWith(int id);
};

}  // namespace park
