/*
 * Keeps the rules of a chain of lines through points of two kinds. canStartAt tells whether a
 * point may begin the next line; join then tests the end point and the crossings, and records the
 * line if nothing forbids it. The kind to start from is not stored but follows from the number of
 * lines, so lineList_ may grow only by accepted lines.
 */
#include "games/puzzles/line_loop/line_loop.h"

#include <algorithm>

namespace park {
namespace {

double cross(Vec2 u, Vec2 v) {
  return static_cast<double>(u.x) * v.y - static_cast<double>(u.y) * v.x;
}

// Where two segments meet, ends included. Parallel segments never do. The test is on the share of
// each segment that lies before the meeting place, so it is as exact for upright and level
// segments as for slanted ones.
std::optional<Vec2> intersection(const Game1Line& first, const Game1Line& second) {
  const Vec2 alongFirst = first.b - first.a;
  const Vec2 alongSecond = second.b - second.a;
  const double area = cross(alongFirst, alongSecond);
  if (area == 0) return std::nullopt;

  // For (0, 0) to (10, 0) and (5, -5) to (5, 5) the area is 100 and both cross products are 50, so
  // each share is 0.5 and they meet at (5, 0).
  const double shareOfFirst = cross(second.a - first.a, alongSecond) / area;
  const double shareOfSecond = cross(second.a - first.a, alongFirst) / area;
  if (shareOfFirst < 0 || shareOfFirst > 1) return std::nullopt;
  if (shareOfSecond < 0 || shareOfSecond > 1) return std::nullopt;
  return first.a + alongFirst * static_cast<float>(shareOfFirst);
}

bool isAtEndOf(const Game1Line& line, Vec2 place) {
  return axisDistance(place, line.a) <= 1 || axisDistance(place, line.b) <= 1;
}

}  // namespace

LineLoop::LineLoop(std::vector<PointKind> kinds, std::vector<Game1Line> obstacles)
    : kinds_(std::move(kinds)),
      garbageLineList_(std::move(obstacles)),
      startUsedMap_(kinds_.size()),
      endUsedMap_(kinds_.size()) {}

// Has to hold before join is called, as join does not ask again. A point starts one line at most,
// so a chain that has come back to its first point cannot go on.
bool LineLoop::canStartAt(int point) const {
  const bool continuesChain = !lastEndId_ || *lastEndId_ == point;
  return continuesChain && kinds_[point] == startKind() && !startUsedMap_[point];
}

std::optional<LineRefusal> LineLoop::join(int start, int end, const Game1Line& line) {
  using enum LineRefusal;
  const bool fromFirstKind = startKind() == PointKind::First;
  if (kinds_[end] == startKind()) return fromFirstKind ? MustEndOnSecondKind : MustEndOnFirstKind;
  if (endUsedMap_[end]) return fromFirstKind ? SecondKindPointUsed : FirstKindPointUsed;
  if (isLineIntersectOtherLine(line) || isLineIntersectGarbageLine(line)) return Crosses;

  // Nothing is changed before this step, so a refused line leaves the chain as it was.
  lineList_.push_back(line);
  startUsedMap_[start] = true;
  endUsedMap_[end] = true;
  lastEndId_ = end;
  return std::nullopt;
}

PointKind LineLoop::startKind() const {
  return lineList_.size() % 2 == 0 ? PointKind::First : PointKind::Second;
}

bool LineLoop::isLineIntersectOtherLine(const Game1Line& line) const {
  return std::ranges::any_of(lineList_, [&](const Game1Line& other) {
    const std::optional<Vec2> meeting = intersection(line, other);
    // Neighbours in the chain share a point, so a meeting within 1 of an end of either line does
    // not count as a crossing.
    return meeting && !isAtEndOf(line, *meeting) && !isAtEndOf(other, *meeting);
  });
}

bool LineLoop::isLineIntersectGarbageLine(const Game1Line& line) const {
  // Obstacles get no such allowance: touching one with an end is enough.
  return std::ranges::any_of(
      garbageLineList_, [&](const Game1Line& obstacle) { return intersection(line, obstacle).has_value(); });
}

}  // namespace park
