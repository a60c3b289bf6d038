#pragma once

#include "engine/scene/scene.h"

namespace park {

/// The list of picture scenes. The child scrolls along six cards and taps one to explore it.
struct Game403GateSence {
  static ScenePtr createScene(int itemId);
};

}  // namespace park
