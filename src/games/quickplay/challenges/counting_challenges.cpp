// The challenges about numbers: counting taps, ordering, and sums.

#include <array>

#include "games/quickplay/challenges/balloon_challenge_scenes.h"
#include "games/quickplay/numbered_balloons.h"
#include "games/quickplay/timed/five_and_five.h"
#include "games/quickplay/timed/true_or_false.h"

namespace park {
namespace {

// Each balloon is kept with its label and count in targets_, while balloons() serves for the hit
// test and the win.
class ThreeTapsEach : public CountdownChallenge {
 public:
  explicit ThreeTapsEach(const ChallengeSetup& setup)
      : CountdownChallenge(setup, {.ticks = 60, .warningBelow = 10}) {
    for (const float x : {25, 50, 75}) {
      targets_.push_back({.balloon = addObjSprite(kGreenBalloon, percent(x, 40), 0.65f),
                          .label = addCaption(int2str(kTaps), percent(x, 20), 64)});
    }
  }

 private:
  static constexpr int kTaps = 3;

  struct Target {
    PartyBalloon* balloon;
    Label* label;
    // The default starts a Target at three taps, as the constructor leaves this field out.
    int tapsLeft = kTaps;
  };

  void play(Vec2 point) override {
    // A miss gives null, which matches no target. Popped balloons are left out of the search, so a
    // finished one does not count on below zero.
    const PartyBalloon* const hit = unpoppedBalloonAt(balloons(), point);
    for (Target& target : targets_) {
      if (target.balloon != hit) continue;
      // The label reads 2, 1, 0 over the three taps, and the balloon goes with the 0.
      target.label->setText(int2str(--target.tapsLeft));
      audio().playEffect("game582_boon.mp3");
      if (target.tapsLeft == 0) target.balloon->pop();
    }
  }

  // The win is read from the popped balloons, not from the counters. Extra or misplaced taps never
  // lose; the clock does.
  Outcome standing() const override { return allPopped(balloons()) ? Outcome::Won : Outcome::Playing; }

  std::vector<Target> targets_;
};

class ThirtyTaps : public CountdownChallenge {
 public:
  explicit ThirtyTaps(const ChallengeSetup& setup)
      : CountdownChallenge(setup, {.ticks = 100, .warningBelow = 30}),
        balloon_(addObjSprite(kRedBalloon, percent(50, 40), 0.8f)) {}

 private:
  void play(Vec2 point) override {
    if (!balloon_->contains(point)) return;
    // Equality holds on the thirtieth hit alone, as the count starts at 30 and falls by one a hit.
    if (--tapsLeft_ == 0) {
      audio().playEffect("game582_boon.mp3");
      balloon_->pop();
      gameWin();
    }
    playClick();
    // The factor compounds: 29 full growths give about 1.33, which takes the balloon from scale
    // 0.8 to about 1.07.
    balloon_->run(scaleBy(0.1f, 1.01f));
  }

  PartyBalloon* balloon_;
  int tapsLeft_ = 30;
};

/// The numbers appear with the start, and one tap out of order fails.
class OrderRace : public CountdownChallenge {
 public:
  OrderRace(const ChallengeSetup& setup, const NumberedBalloonsStyle& style)
      : CountdownChallenge(setup, {.ticks = 150, .warningBelow = 50}),
        numbered_(add(std::make_unique<NumberedBalloons>(style))) {}

 private:
  void started() override { numbered_->showNumbers(); }

  // popIfNext() both tests and pops, so it is called once for a tap. Going upwards with 4, 9 and
  // 15 left, a tap on 4 pops it, while one on 9 fails at once. A tap beside the balloons does
  // nothing.
  void play(Vec2 point) override {
    PartyBalloon* const balloon = numbered_->at(point);
    if (!balloon) return;
    if (!numbered_->popIfNext(balloon)) return gameFail();
    audio().playEffect("game582_boon.mp3");
    if (numbered_->isCleared()) gameWin();
  }

  /// Here time is out as the clock reaches 0.0, not a tick later.
  void clockTicked(int ticksLeft) override {
    if (ticksLeft == 0) gameFail();
  }

  NumberedBalloons* numbered_;
};

// The three places at height 20 lie midway between the four at 45: 30, 50 and 70 against 20, 40,
// 60 and 80.
constexpr std::array kSevenPlaces{percent(20, 45), percent(40, 45), percent(60, 45), percent(80, 45),
                                  percent(30, 20), percent(50, 20), percent(70, 20)};
// Here both rows share the same four columns.
constexpr std::array kEightPlaces{percent(20, 45), percent(40, 45), percent(60, 45), percent(80, 45),
                                  percent(20, 20), percent(40, 20), percent(60, 20), percent(80, 20)};

// Sets no colour, so the style's default holds, unlike in kDownwards.
constexpr NumberedBalloonsStyle kUpwards{.family = 582,
                                         .places = kSevenPlaces,
                                         .scale = 0.7f,
                                         .highestNumber = 20,
                                         .direction = PopOrder::Direction::SmallestFirst};

constexpr NumberedBalloonsStyle kDownwards{.family = 582,
                                           .places = kEightPlaces,
                                           .color = kYellowBalloon,
                                           .scale = 0.7f,
                                           .highestNumber = 20,
                                           .direction = PopOrder::Direction::LargestFirst};

// The two colour lists go by position: the red count belongs to the red balloon and the blue count
// to the blue one. Sixty ticks make the six seconds.
constexpr FiveAndFiveStyle kFiveAndFive{.limit = {.ticks = 60, .warningBelow = 10},
                                        .balloonColors = {kRedBalloon, kBlueBalloon},
                                        .countColors = {Color{253, 56, 56}, Color{81, 106, 234}},
                                        .balloonScale = 0.7f,
                                        .countY = 20,
                                        .playTap = &playGameClick};

// The 300 ticks are the thirty seconds after which the points are judged. The green balloon
// answers true and the red one false.
constexpr TrueOrFalseStyle kTrueOrFalse{.limit = {.ticks = 300, .warningBelow = 50},
                                        .highestAddend = 15,
                                        .trueColor = kGreenBalloon,
                                        .falseColor = kRedBalloon,
                                        .textY = 50,
                                        .sumFontSize = 110,
                                        .rightSound = "ef_gamebtn.mp3"};

}  // namespace

ScenePtr GameSence582_3::createScene(int id) {
  return std::make_unique<ThreeTapsEach>(balloonChallengeSetup(3, id));
}

ScenePtr GameSence582_4::createScene(int id) {
  return std::make_unique<FiveAndFive>(balloonChallengeSetup(4, id), kFiveAndFive);
}

// The challenge number picks the setup and the style picks the rule, so the two have to be changed
// together: kUpwards goes with 12, kDownwards with 13.
ScenePtr GameSence582_12::createScene(int id) {
  return std::make_unique<OrderRace>(balloonChallengeSetup(12, id), kUpwards);
}

ScenePtr GameSence582_13::createScene(int id) {
  return std::make_unique<OrderRace>(balloonChallengeSetup(13, id), kDownwards);
}

ScenePtr GameSence582_15::createScene(int id) {
  return std::make_unique<TrueOrFalse>(balloonChallengeSetup(15, id), kTrueOrFalse);
}

ScenePtr GameSence582_16::createScene(int id) {
  return std::make_unique<ThirtyTaps>(balloonChallengeSetup(16, id));
}

}  // namespace park
