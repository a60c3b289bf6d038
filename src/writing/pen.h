#pragma once

#include <optional>
#include <vector>

#include "engine/core/geometry.h"

namespace park {

/// Turns the movements of a finger into brush dots one unit apart.
class Pen {
 public:
  /// The dots from `point` back towards `previous`. Movements shorter than one unit are saved up until they
  /// make a dot together, so that a slow stroke has no gaps.
  std::vector<Vec2> move(Vec2 previous, Vec2 point);

 private:
  struct Stretch {
    Vec2 from;
    Vec2 to;
  };

  std::optional<Stretch> undrawn_;
};

}  // namespace park
