#pragma once

// The child copies a Chinese character with a finger, and looks through the pages saved so far.

#include "engine/scene/scene.h"

namespace park {

/// The pad for one character, whose model shows its strokes in order.
struct GameSence301Write {
  static ScenePtr createScene(int id);
};

/// The saved pages of all characters. The way back leads to card `fromId`.
struct GameSence301Record {
  static ScenePtr createScene(int fromId);
};

}  // namespace park
