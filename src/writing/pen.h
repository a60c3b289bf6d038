#pragma once

#include <optional>
#include <vector>

#include "engine/core/geometry.h"

namespace park {

/// Turns the movements of a finger into brush dots about one unit apart. A quick finger is seen only at a few
/// points of its way, so the pen joins them with a curve, except where the finger has turned a corner.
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
    /// The straight way over the last stretch that was drawn; zero before the first.
    Vec2 chord;
    /// The direction of the ink at its tip, of length 1.
    Vec2 heading;
  };

  std::optional<Stroke> stroke_;
};

}  // namespace park
