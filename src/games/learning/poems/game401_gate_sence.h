#pragma once

#include "engine/scene/scene.h"

namespace park {

/// The poem list. The child scrolls along forty hanging scrolls and taps one to fill in its poem.
struct Game401GateSence {
  static ScenePtr createScene(int itemId);
};

}  // namespace park
