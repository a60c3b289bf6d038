#pragma once

// The catalogue. The child scrolls along fifteen pictures and taps one to open its game where it was left.

#include "common/choosers/list_gate.h"

namespace park {

struct GateSence {
  static ScenePtr createScene(int itemNo, bool changeBgMusic);
};

}  // namespace park
