// The challenges that are won by tapping at the right moment.

#include "games/quickplay/challenges/balloon_challenge_scenes.h"

namespace park {
namespace {

class ReactionTest : public Challenge {
 public:
  explicit ReactionTest(const ChallengeSetup& setup)
      : Challenge(setup), balloon_(addObjSprite(kBlueBalloon, percent(50, 40), 0.8f)) {}

 private:
  static constexpr int kTooLate = 15;

  // With a wait of 30 the balloon turns red on tick 30, which counts as reaction tick 1, and the
  // fail comes on tick 44, when that count is 15. waitTicks_ runs on below zero, so the part after
  // the return stays open.
  void tick() override {
    if (--waitTicks_ > 0) return;
    balloon_->setColor(kRedBalloon);
    ++reactTicks_;
    showClock(reactTicks_, reactTicks_ > 9);
    if (reactTicks_ == kTooLate) gameFail();
  }

  void play(Vec2 point) override {
    if (!balloon_->contains(point)) return;
    // The colour itself tells whether the wait is over, so a tap that comes early loses.
    if (balloon_->color() != kRedBalloon) return gameFail();
    playGameClick();
    balloon_->pop();
    gameWin();
  }

  PartyBalloon* balloon_;
  int waitTicks_ = range_random(30, 60);
  int reactTicks_ = 0;
};

class TimeSense : public Challenge {
 public:
  explicit TimeSense(const ChallengeSetup& setup)
      : Challenge(setup), balloon_(addObjSprite(kYellowBalloon, percent(20, 40), 0.7f)) {
    balloon_->run(repeatForever(thereAndBack(moveTo(3, percent(80, 40)))));
  }

 private:
  static constexpr int kWindowOpens = 50;
  static constexpr int kWindowCloses = 65;

  // Needs no upper bound, because tick() ends the game past the window.
  bool isInWindow() const { return timeTicks_ >= kWindowOpens; }

  void tick() override {
    // Tested before counting, so 6.5 stays on the clock for a full tick, and a tap during it still
    // wins.
    if (timeTicks_ == kWindowCloses) return gameFail();
    ++timeTicks_;
    showClock(timeTicks_, isInWindow());
  }

  void play(Vec2 point) override {
    if (!balloon_->contains(point)) return;
    if (!isInWindow()) return gameFail();
    playIfWanted("game582_boon.mp3");
    balloon_->pop();
    gameWin();
  }

  PartyBalloon* balloon_;
  int timeTicks_ = 0;
};

class MovingTargets : public Challenge {
 public:
  explicit MovingTargets(const ChallengeSetup& setup) : Challenge(setup) {
    addObjSprite(kRedBalloon, percent(10, 50), 0.7f);
    addObjSprite(kRedBalloon, percent(10, 20), 0.7f);
    giveTurnTo(range_random(0, 1));
  }

 private:
  void giveTurnTo(int index) {
    turn_ = index;
    waitTicks_ = range_random(20, 50);
  }

  PartyBalloon* target() const { return balloons()[turn_]; }
  bool isFlying() const { return waitTicks_ <= 0; }

  void tick() override {
    // Equality starts the move once, as the count reaches 0, while isFlying() stays true below it.
    // The height is the balloon's own, so it flies level.
    if (--waitTicks_ == 0) target()->run(moveTo(1.5f, {percent(90, 0).x, target()->position().y}));
    // A flight of 1.5 seconds is 15 ticks, so the 30 cover two whole flights. A hit after 10 ticks
    // leaves 20 for the second balloon; the wait before take-off costs nothing.
    if (isFlying()) --flightTicksLeft_;
    showClock(flightTicksLeft_, true);
    if (flightTicksLeft_ == 0) gameFail();
  }

  void play(Vec2 point) override {
    PartyBalloon* const balloon = balloonAt(balloons(), point);
    if (!balloon) return;
    // Tapping the balloon whose turn it is not, or the right one before it takes off, loses.
    if (balloon != target() || !isFlying()) return gameFail();
    balloon->pop();
    audio().playEffect("game582_boon.mp3");
    if (allPopped(balloons())) return gameWin();
    // Swaps 0 and 1, and draws a new wait for the other balloon.
    giveTurnTo(1 - turn_);
  }

  int turn_ = 0;
  int waitTicks_ = 0;
  /// Both flights share these.
  int flightTicksLeft_ = 30;
};

}  // namespace

ScenePtr GameSence582_2::createScene(int id) {
  return std::make_unique<ReactionTest>(balloonChallengeSetup(2, id));
}

ScenePtr GameSence582_7::createScene(int id) {
  return std::make_unique<TimeSense>(balloonChallengeSetup(7, id));
}

ScenePtr GameSence582_11::createScene(int id) {
  return std::make_unique<MovingTargets>(balloonChallengeSetup(11, id));
}

}  // namespace park
