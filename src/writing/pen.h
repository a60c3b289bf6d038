#pragma once

#include <optional>
#include <vector>

#include "engine/core/geometry.h"

namespace park {

/// Turns the movements of a finger into brush dots one unit apart, on straight lines between the points at
/// which the finger was seen.
class Pen {
 public:
  /// The dots from `point` back towards `previous`. Movements shorter than one unit are saved up until they
  /// make a dot together, so that a slow stroke has no gaps.
  std::vector<Vec2> move(Vec2 previous, Vec2 point);
  /// The next movement begins a new stroke.
  void lift() { stroke_.reset(); }

 private:
  struct Stroke {
    /// Where the finger was seen last, and the end of the ink, which may lag behind by less than a unit.
    Vec2 finger;
    Vec2 tip;
  };

  std::optional<Stroke> stroke_;
};

}  // namespace park
