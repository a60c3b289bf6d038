#pragma once

#include <vector>

#include "common/vq_point.h"
#include "games/puzzles/line_loop/line_loop.h"

namespace park {

inline constexpr int kLineLoopGates = 24;

enum class PointMotion { Standing, ToAndFro, ClosedPath };

/// One point of a gate. It starts at the first place of its track: a standing point has no other,
/// one that goes to and fro has the far end, and a closed path ends where it began.
struct Game1PowerPoint {
  PointKind kind;
  PointMotion motion;
  std::vector<VQPoint> track;
};

struct LineLoopLevel {
  std::vector<Game1PowerPoint> points;
  std::vector<Game1Line> obstacles;
};

/// `gate` counts from 1.
const LineLoopLevel& initPowerPointMap(int gate);

}  // namespace park
