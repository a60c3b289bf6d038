#pragma once

#include <array>

#include "games/quickplay/timed/challenge.h"

namespace park {

struct FiveAndFiveStyle {
  TimeLimit limit;
  /// Left and right.
  std::array<int, 2> balloonColors;
  std::array<Color, 2> countColors;
  float balloonScale;
  /// In percent of the view's height.
  float countY;
  void (*playTap)();
};

/// The child taps each of two balloons exactly five times, while the numbers under them keep count.
class FiveAndFive : public CountdownChallenge {
 public:
  FiveAndFive(const ChallengeSetup& setup, const FiveAndFiveStyle& style);

 private:
  void play(Vec2 point) override;
  Outcome standing() const override;

  void (*playTap_)();
  std::array<int, 2> counts_{};
  std::array<Label*, 2> labels_{};
};

}  // namespace park
