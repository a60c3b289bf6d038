#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/graphics/label.h"
#include "games/quickplay/party_balloon.h"
#include "games/quickplay/rules/pop_order.h"

namespace park {

struct NumberedBalloonsStyle {
  int family;
  std::span<const Vec2> places;
  /// The colour of all the balloons. Left out, each has its own.
  std::optional<int> color;
  float scale;
  /// From a balloon's centre to its number.
  Vec2 numberOffset;
  int highestNumber;
  PopOrder::Direction direction;
};

/// Balloons with different numbers on them, which pop only in order.
class NumberedBalloons : public Node {
 public:
  /// The numbers are drawn, but not yet shown.
  explicit NumberedBalloons(const NumberedBalloonsStyle& style);

  void showNumbers();

  PartyBalloon* at(Vec2 point) const { return balloonAt(balloons_, point); }
  /// Says whether it was that balloon's turn.
  bool popIfNext(PartyBalloon* balloon);
  bool isCleared() const { return order_.isFinished(); }

 private:
  PopOrder order_;
  std::vector<PartyBalloon*> balloons_;
  std::vector<Label*> labels_;
};

}  // namespace park
