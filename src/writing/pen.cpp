#include "writing/pen.h"

namespace park {

std::vector<Vec2> Pen::move(Vec2 previous, Vec2 point) {
  const Vec2 from = undrawn_ && undrawn_->to == previous ? undrawn_->from : previous;
  const float length = (point - from).length();
  if (length < 1) {
    undrawn_ = {from, point};
    return {};
  }
  undrawn_.reset();
  std::vector<Vec2> dots;
  for (int i = 0; i < static_cast<int>(length); ++i) {
    dots.push_back(mix(point, from, static_cast<float>(i) / length));
  }
  return dots;
}

}  // namespace park
