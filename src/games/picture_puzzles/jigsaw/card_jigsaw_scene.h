#pragma once

// Forty-eight picture cards, each a jigsaw of 4 or 9 squares. The child picks a card and a count, and drags
// the squares onto a pale guide.

#include "engine/scene/scene.h"

namespace park {

struct Game405GateSence {
  static ScenePtr createScene(int page, bool changeBgMusic);
};

struct GameSence405 {
  static ScenePtr createScene(int id, int pieces, bool changeBgMusic);
};

}  // namespace park
