/*
 * Runs the shared course of a timed round: waiting, playing, decided. One ticker runs from
 * construction but passes ticks on only while playing, and taps are routed by the same phase, so a
 * subclass's rule hears nothing before the first tap or after the verdict. A single label serves
 * as the prompt and then as the clock. The countdown variant asks for a verdict on each tick
 * before it looks at the time left.
 */
#include "games/quickplay/timed/challenge.h"

namespace park {
namespace {

constexpr Color kWarningRed{244, 39, 68};
constexpr int kAboveResult = 3;

/// Padded on the left, which keeps the digits inside the view although the label's centre is near its edge.
std::string clockText(int ticks) {
  // The text must fit in ten characters, or the subtraction below wraps round. 37 ticks become
  // "3.7" behind seven spaces.
  constexpr std::size_t kWidth = 10;
  const std::string seconds = concat(ticks / 10, '.', ticks % 10);
  return std::string(kWidth - seconds.size(), ' ') + seconds;
}

}  // namespace

Challenge::Challenge(const ChallengeSetup& setup) : QuickGame(setup.game), setup_(setup) {
  backSprite()->setZ(kAboveResult);
  tipLabel_ = addCaption(texts().get(familyAsset("areYouReady")), setup.promptPlace, 64, kDarkInk);
  tipLabel_->run(repeatForever(thereAndBack(moveBy(2, {-50, 0}))));
  playIfAny(setup.question);
  schedule(kTickSeconds, [this] {
    if (phase_ == Phase::Playing) tick();
  });
}

void Challenge::tapped(Vec2 point) {
  switch (phase_) {
    case Phase::Ready:
      return start();
    case Phase::Playing:
      return play(point);
    case Phase::Finished:
      if (!playAgainSprite_->contains(point)) return;
      interruptIfWanted("ef_btn.mp3");
      return replaceScene(setup_.playAgain(), Transition::FadeTilesToTopRight);
  }
}

void Challenge::start() {
  phase_ = Phase::Playing;
  playAlone(familyAsset("start.mp3"));
  // The endless sway has to end first, or it would go on moving the label at the clock's place.
  tipLabel_->stopAllActions();
  tipLabel_->setPosition(setup_.clockPlace);
  tipLabel_->setText("");
  started();
}

PartyBalloon* Challenge::addObjSprite(int color, Vec2 place, float scale) {
  balloons_.push_back(add(std::make_unique<PartyBalloon>(setup_.family, color), place, {.scale = scale}));
  return balloons_.back();
}

void Challenge::showClock(int ticks, bool warning) {
  tipLabel_->setText(clockText(ticks));
  tipLabel_->setColor(warning ? kWarningRed : kBlack);
}

void Challenge::decide(bool won) {
  if (phase_ == Phase::Finished) return;
  // From this phase on tapped() uses playAgainSprite_, which is null until the last call below
  // sets it.
  phase_ = Phase::Finished;
  audio().playEffect(won ? setup_.ending.winVoice : setup_.ending.failVoice);
  addGameFinshSprite(familyAsset(won ? "gamewin.png" : "gamefail.png"));
}

void Challenge::addGameFinshSprite(std::string_view picture) {
  // Over all that the game shows, which stays where it is under the backdrop; only the back button is above.
  const ChallengeEnding& ending = setup_.ending;
  addSprite("resultbg.png", kViewCentre);
  addSprite(picture, ending.picturePlace, ending.picture);
  playAgainSprite_ = addSprite(familyAsset("playagain.png"), ending.playAgainPlace, ending.playAgain);
}

CountdownChallenge::CountdownChallenge(const ChallengeSetup& setup, TimeLimit limit)
    : Challenge(setup), timeTicks_(limit.ticks), warningBelow_(limit.warningBelow) {}

// A limit of 300 shows 29.9 at the first tick and 0.0 at the 300th; the 301st asks
// winsAtTimeOut().
void CountdownChallenge::tick() {
  if (standing() != Outcome::Playing) return decide(standing() == Outcome::Won);
  if (timeTicks_ == 0) return decide(winsAtTimeOut());
  --timeTicks_;
  showClock(timeTicks_, timeTicks_ < warningBelow_);
  clockTicked(timeTicks_);
}

}  // namespace park
