/*
 * Runs a quiz of sums against the clock. play() passes each tapped balloon to the quiz as an
 * answer, then refreshes the score and the sum from it. standing() is not overridden, so even a
 * winning score has to last until the time is out.
 */
#include "games/quickplay/timed/true_or_false.h"

namespace park {

TrueOrFalse::TrueOrFalse(const ChallengeSetup& setup, const TrueOrFalseStyle& style)
    : CountdownChallenge(setup, style.limit),
      quiz_(rng(), style.highestAddend),
      rightSound_(style.rightSound) {
  trueBalloon_ = addObjSprite(style.trueColor, percent(35, 25), 0.7f);
  addObjSprite(style.falseColor, percent(65, 25), 0.7f);
  scoreLabel_ = addCaption(scoreOutOfTarget(0), percent(80, style.textY), 80);
  sumLabel_ = addCaption(quiz_.equation(), percent(50, style.textY), style.sumFontSize);
}

void TrueOrFalse::play(Vec2 point) {
  // Where the balloons overlap, each judges the sum that was shown when the finger came down.
  const bool sumIsTrue = quiz_.isTrue();
  // A tap beside both balloons answers nothing and makes no sound.
  for (const PartyBalloon* const balloon : balloonsAt(balloons(), point)) {
    const bool right = quiz_.answer(balloon == trueBalloon_, sumIsTrue);
    audio().playEffect(right ? std::string(rightSound_) : familyAsset("bad.mp3"));
    scoreLabel_->setText(scoreOutOfTarget(quiz_.score()));
    sumLabel_->setText(quiz_.equation());
  }
}

}  // namespace park
