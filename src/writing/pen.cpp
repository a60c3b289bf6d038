#include "writing/pen.h"

#include <algorithm>

namespace park {
namespace {

/// A finger that leaves the direction of the ink by more than this has turned a corner.
constexpr float kCornerDegrees = 70;

/// A cubic Bézier curve.
struct Curve {
  Vec2 start;
  Vec2 startControl;
  Vec2 endControl;
  Vec2 end;

  Vec2 at(float t) const {
    const Vec2 middle = mix(startControl, endControl, t);
    return mix(mix(mix(start, startControl, t), middle, t), mix(middle, mix(endControl, end, t), t), t);
  }
};

Vec2 direction(Vec2 way) {
  return way / way.length();
}

bool turnsGently(Vec2 before, Vec2 after) {
  return before.x * after.x + before.y * after.y >
         cosDegrees(kCornerDegrees) * before.length() * after.length();
}

/// The direction at the end of two stretches, if the finger goes on turning as it has.
Vec2 headingAfter(Vec2 before, Vec2 after) {
  const float share = after.length() / (before.length() + after.length());
  return direction(direction(after) + (direction(after) - direction(before)) * share);
}

}  // namespace

std::vector<Vec2> Pen::move(Vec2 previous, Vec2 point) {
  if (!stroke_ || stroke_->finger != previous) stroke_ = {.tip = previous};
  stroke_->finger = point;
  const Vec2 tip = stroke_->tip;
  const Vec2 chordBefore = stroke_->chord;
  const Vec2 chord = point - tip;
  const float length = chord.length();
  if (length < 1) return {};

  const bool curved = turnsGently(stroke_->heading, chord);
  const Vec2 startHeading = curved ? stroke_->heading : direction(chord);
  const Vec2 endHeading = curved ? headingAfter(chordBefore, chord) : direction(chord);
  // A short stretch says little about the way of a long one after it, and must not bend it far.
  const float reach = (curved ? std::min(length, chordBefore.length()) : length) / 3;
  const Curve backwards{point, point - endHeading * reach, tip + startHeading * reach, tip};
  stroke_ = {.finger = point, .tip = point, .chord = chord, .heading = endHeading};

  std::vector<Vec2> dots(static_cast<std::size_t>(length));
  for (std::size_t i = 0; i < dots.size(); ++i) dots[i] = backwards.at(static_cast<float>(i) / length);
  return dots;
}

}  // namespace park
