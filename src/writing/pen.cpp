#include "writing/pen.h"

namespace park {

std::vector<Vec2> Pen::move(Vec2 previous, Vec2 point) {
  if (!stroke_ || stroke_->finger != previous) stroke_ = {.tip = previous};
  stroke_->finger = point;
  const Vec2 tip = stroke_->tip;
  const float length = (point - tip).length();
  if (length < 1) return {};

  stroke_->tip = point;
  // Not on the tip itself, where the movement before has put its first dot.
  std::vector<Vec2> dots(static_cast<std::size_t>(length));
  for (std::size_t i = 0; i < dots.size(); ++i) dots[i] = mix(point, tip, static_cast<float>(i) / length);
  return dots;
}

}  // namespace park
