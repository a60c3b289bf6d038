#pragma once

#include "engine/core/geometry.h"

namespace park {

/// A whole-numbered point whose y counts down from the top of the view, as level data is written.
struct VQPoint {
  int x = 0;
  int y = 0;

  constexpr int getGl_X() const { return x; }
  constexpr int getGl_Y() const { return static_cast<int>(kView.height) - y; }
  constexpr Vec2 inView() const { return {getGl_X(), getGl_Y()}; }
};

}  // namespace park
