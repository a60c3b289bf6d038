#pragma once

#include "common/choosers/list_gate.h"

namespace park {

/// The catalogue. The child scrolls along fifteen pictures and taps one to open its game where it was left.
struct GateSence {
  static ScenePtr createScene(int itemNo, bool changeBgMusic);
};

}  // namespace park
