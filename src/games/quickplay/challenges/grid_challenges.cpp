// The challenges that are played on three rows of nine balloons.

#include <algorithm>

#include "common/places.h"
#include "games/quickplay/challenges/balloon_challenge_scenes.h"

namespace park {
namespace {

// Lays out the balloons and finds the one that a tap takes. A subclass says in hit() what becomes
// of it, and may override target() to change the choice.
class GridChallenge : public CountdownChallenge {
 protected:
  /// Each balloon's colour is drawn from 1 to `colors`.
  GridChallenge(const ChallengeSetup& setup, TimeLimit limit, int colors) : CountdownChallenge(setup, limit) {
    // Nine columns by three rows make the 27 balloons. The colours are drawn one by one, so a
    // colour may be missing altogether.
    for (const Vec2 place : grid({10, 20, 30, 40, 50, 60, 70, 80, 90}, {50, 33, 16})) {
      addObjSprite(range_random(1, colors), place, 0.55f);
    }
  }

  virtual void hit(PartyBalloon& balloon) = 0;
  /// The balloon that a tap takes.
  virtual PartyBalloon* target(Vec2 point) const { return balloonAt(balloons(), point); }

 private:
  // Final, so that a subclass works through target() and hit(). A miss is dropped here, which is
  // why hit() can take a reference.
  void play(Vec2 point) final {
    if (PartyBalloon* const balloon = target(point)) hit(*balloon);
  }
};

class PopThemAll : public GridChallenge {
 public:
  explicit PopThemAll(const ChallengeSetup& setup)
      : GridChallenge(setup, {.ticks = 300, .warningBelow = 30}, kBalloonColors) {}

 private:
  void hit(PartyBalloon& balloon) override {
    balloon.pop();
    playGameClick();
  }
  // Popped balloons are passed over, so a tap on one makes no sound and pops nothing twice.
  PartyBalloon* target(Vec2 point) const override { return unpoppedBalloonAt(balloons(), point); }

  Outcome standing() const override { return allPopped(balloons()) ? Outcome::Won : Outcome::Playing; }
};

// The 2 limits the draw to red (1) and blue (2), the same two colours that hit() swaps.
class ColorFlip : public GridChallenge {
 public:
  explicit ColorFlip(const ChallengeSetup& setup)
      : GridChallenge(setup, {.ticks = 150, .warningBelow = 50}, 2) {}

 private:
  void hit(PartyBalloon& balloon) override {
    audio().playEffect("game582_boon.mp3");
    balloon.setColor(balloon.color() == kRedBalloon ? kBlueBalloon : kRedBalloon);
  }

  // Either colour will do, as the first balloon sets the measure: 27 blue win, 26 blue and one red
  // do not. front() needs a filled grid, which the base constructor sees to.
  bool winsAtTimeOut() const override {
    const int first = balloons().front()->color();
    return std::ranges::all_of(balloons(), [first](auto* balloon) { return balloon->color() == first; });
  }
};

class ColorSort : public GridChallenge {
 public:
  explicit ColorSort(const ChallengeSetup& setup)
      : GridChallenge(setup, {.ticks = 300, .warningBelow = 50}, kBalloonColors) {}

 private:
  static bool isSpared(const PartyBalloon& balloon) {
    const int color = balloon.color();
    return color == kRedBalloon || color == kGreenBalloon || color == kOrangeBalloon;
  }

  void hit(PartyBalloon& balloon) override {
    if (isSpared(balloon)) return gameFail();
    audio().playEffect("game582_boon.mp3");
    balloon.pop();
  }

  // Hitting a spared balloon has already failed, so what counts here is that the rest are gone.
  // This is judged when time is out, even if the child was done sooner.
  bool winsAtTimeOut() const override {
    return std::ranges::all_of(balloons(),
                               [](auto* balloon) { return balloon->isPopped() || isSpared(*balloon); });
  }
};

}  // namespace

ScenePtr GameSence582::createScene(int id) {
  return std::make_unique<PopThemAll>(balloonChallengeSetup(1, id));
}

ScenePtr GameSence582_6::createScene(int id) {
  return std::make_unique<ColorFlip>(balloonChallengeSetup(6, id));
}

ScenePtr GameSence582_8::createScene(int id) {
  return std::make_unique<ColorSort>(balloonChallengeSetup(8, id));
}

}  // namespace park
