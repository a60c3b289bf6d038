#pragma once

#include <string_view>

#include "games/quickplay/rules/arithmetic.h"
#include "games/quickplay/timed/challenge.h"

namespace park {

struct TrueOrFalseStyle {
  TimeLimit limit;
  int highestAddend;
  int trueColor;
  int falseColor;
  /// Of the sum and the score, in percent of the view's height.
  float textY;
  float sumFontSize;
  std::string_view rightSound;
};

/// The child judges one sum after another, with a balloon for true and one for false. A mistake costs a
/// point, and only the score at the end counts.
class TrueOrFalse : public CountdownChallenge {
 public:
  TrueOrFalse(const ChallengeSetup& setup, const TrueOrFalseStyle& style);

 private:
  void play(Vec2 point) override;
  bool winsAtTimeOut() const override { return quiz_.score() >= kChallengeTarget; }

  SumQuiz quiz_;
  std::string_view rightSound_;
  PartyBalloon* trueBalloon_;
  Label* scoreLabel_;
  Label* sumLabel_;
};

}  // namespace park
