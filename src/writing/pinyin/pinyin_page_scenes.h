#pragma once

// The child copies a pinyin letter with a finger, and looks through the pages saved so far.

#include "engine/scene/scene.h"

namespace park {

/// The pad for one pinyin letter.
struct GameSence404Write {
  static ScenePtr createScene(int typeId, int id);
};

/// The saved pages of all three types. The way back leads to the lesson of the given letter.
struct GameSence404Record {
  static ScenePtr createScene(int typeId, int fromId);
};

}  // namespace park
