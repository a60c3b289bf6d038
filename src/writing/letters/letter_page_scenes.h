#pragma once

// The child copies a letter with a finger, and looks through the pages saved so far.

#include "engine/scene/scene.h"

namespace park {

/// The pad for one letter, capital and small.
struct GameSence501Write {
  static ScenePtr createScene(int id);
};

/// The saved pages of all letters. The way back leads to the table at letter `fromId`.
struct GameSence501Record {
  static ScenePtr createScene(int fromId);
};

}  // namespace park
