#pragma once

// Eighty framed pictures, each a jigsaw of 4, 9 or 16 squares. The child picks a picture and a count, and
// drags the squares onto a pale guide.

#include "engine/scene/scene.h"

namespace park {

struct Game510GateSence {
  static ScenePtr createScene(int page, bool changeBgMusic);
};

struct GameSence510 {
  static ScenePtr createScene(int id, int pieces, bool changeBgMusic);
};

}  // namespace park
