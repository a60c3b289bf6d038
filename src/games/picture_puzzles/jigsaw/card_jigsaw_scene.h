#pragma once

// Forty-eight picture cards, each a jigsaw of 4 or 9 squares.

#include "engine/scene/scene.h"

namespace park {

struct Game405GateSence {
  static ScenePtr createScene(int page, bool changeBgMusic);
};

struct GameSence405 {
  static ScenePtr createScene(int id, int pieces, bool changeBgMusic);
};

}  // namespace park
