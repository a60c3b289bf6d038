#pragma once

#include <span>
#include <vector>

#include "engine/graphics/sprite.h"

namespace park {

/// Each family has balloon pictures of its own, in the colours 1 to 7.
inline constexpr int kBalloonColors = 7;

/// A balloon that can change its colour and pop. Once popped it is hidden, but keeps its box.
class PartyBalloon : public Sprite {
 public:
  PartyBalloon(int family, int color);

  int color() const { return color_; }
  void setColor(int color);

  /// Bursts, and counts as popped at once: a second finger in the same frame finds it gone.
  void pop();
  bool isPopped() const { return !isVisible(); }

 private:
  int family_;
  int color_;
};

/// The first balloon under the point. Null if there is none, or if that one has popped: it still takes the
/// tap.
PartyBalloon* balloonAt(std::span<PartyBalloon* const> balloons, Vec2 point);
/// The first balloon under the point that has not popped: a finger passes over the popped ones.
PartyBalloon* unpoppedBalloonAt(std::span<PartyBalloon* const> balloons, Vec2 point);
/// Every balloon under the point, popped or not, in their order.
std::vector<PartyBalloon*> balloonsAt(std::span<PartyBalloon* const> balloons, Vec2 point);

bool allPopped(std::span<PartyBalloon* const> balloons);

}  // namespace park
