// The challenges in which colours, or the words for them, keep changing.

#include <array>

#include "games/quickplay/challenges/balloon_challenge_scenes.h"
#include "games/quickplay/rules/draws.h"

namespace park {
namespace {

/// The first six colours have a word.
constexpr int kNamedColors = 6;

std::string colorWord(int color) {
  return texts().get(concat("game582_color", color));
}

/// There is no clock, and every balloon draws a new colour twice a second.
class ChangingColors : public Challenge {
 protected:
  using Challenge::Challenge;

  // The count goes up before the test, so ticks 1 to 4 change nothing and tick 5 redraws. The
  // draws are independent, and one may give a balloon the colour it already has.
  void tick() override {
    if (++tickCount_ % kTicksPerColor != 0) return;
    for (PartyBalloon* const balloon : balloons()) balloon->setColor(range_random(1, kBalloonColors));
  }

 private:
  static constexpr int kTicksPerColor = 5;

  int tickCount_ = 0;
};

class PopTheGreen : public ChangingColors {
 public:
  explicit PopTheGreen(const ChallengeSetup& setup) : ChangingColors(setup) {
    for (const float x : {25, 50, 75}) addObjSprite(kRedBalloon, percent(x, 40), 0.7f);
  }

 private:
  // The base tick must still run, or the colours would stand still. The win is noticed here, on
  // the tick after the last pop, and not in play().
  void tick() override {
    ChangingColors::tick();
    if (allPopped(balloons())) gameWin();
  }

  void play(Vec2 point) override {
    PartyBalloon* const balloon = balloonAt(balloons(), point);
    if (!balloon) return;
    // One wrong colour ends the game, and the return keeps that balloon from being popped as well.
    if (balloon->color() != kGreenBalloon) return gameFail();
    playIfWanted("game582_boon.mp3");
    balloon->pop();
  }
};

class SameColor : public ChangingColors {
 public:
  explicit SameColor(const ChallengeSetup& setup) : ChangingColors(setup) {
    addObjSprite(kRedBalloon, percent(35, 40), 0.7f);
    addObjSprite(kBlueBalloon, percent(65, 40), 0.7f);
  }

 private:
  void play(Vec2 point) override {
    // With two balloons, front and back are the whole set, so it does not matter which one was
    // tapped.
    if (balloonAt(balloons(), point)) decide(balloons().front()->color() == balloons().back()->color());
  }
};

class MatchingWord : public Challenge {
 public:
  explicit MatchingWord(const ChallengeSetup& setup)
      : Challenge(setup),
        balloon_(addObjSprite(kRedBalloon, percent(65, 40), 0.8f)),
        wordLabel_(addCaption(colorWord(wordColor_), percent(35, 40), 100)) {}

 private:
  static constexpr int kTicksPerWord = 15;

  bool isMatched() const { return balloon_->color() == wordColor_; }

  // A pair stands for 15 ticks: the count starts at 1, and the tick that would make it 16 draws
  // the next pair, which begins at 1 again. An unmatched pair just passes. A matched one shows the
  // clock, and fails the child if it is still there at 15.
  void tick() override {
    if (++wordTicks_ > kTicksPerWord) drawPair();
    if (!isMatched()) return;
    showClock(wordTicks_, wordTicks_ > 10);
    if (wordTicks_ == kTicksPerWord) gameFail();
  }

  // The two draws are independent, so a match comes by chance and several pairs may pass without
  // one.
  void drawPair() {
    balloon_->setColor(range_random(1, kNamedColors));
    wordColor_ = range_random(1, kNamedColors);
    wordLabel_->setText(colorWord(wordColor_));
    wordTicks_ = 1;
  }

  void play(Vec2 point) override {
    if (balloon_->contains(point)) decide(isMatched());
  }

  // Must stay declared above wordLabel_, whose initialiser reads it. Orange beside the red balloon
  // makes the first pair a mismatch.
  int wordColor_ = kOrangeBalloon;
  /// How long the pair has stood, counting the tick that brought it.
  int wordTicks_ = 1;
  PartyBalloon* balloon_;
  Label* wordLabel_;
};

class FindTheColor : public CountdownChallenge {
 public:
  explicit FindTheColor(const ChallengeSetup& setup)
      : CountdownChallenge(setup, {.ticks = 300, .warningBelow = 50}) {
    constexpr std::array<float, kNamedColors> kColumns{12, 27, 41, 57, 72, 87};
    // One balloon for each named colour, so the right answer is on the screen whatever the word.
    for (int color = 1; color <= kNamedColors; ++color) {
      addObjSprite(color, percent(kColumns[color - 1], 25), 0.7f);
    }
    wordLabel_ = addCaption("", percent(40, 50), 100);
    scoreLabel_ = addCaption("", percent(60, 50), 100);
  }

 private:
  void started() override {
    scoreLabel_->setText(scoreOutOfTarget(scoreCount_));
    nextWord();
  }

  // The first word comes from started(); after that each multiple of ten, such as 290 and 280,
  // brings the next.
  void clockTicked(int ticksLeft) override {
    if (ticksLeft % 10 == 0) nextWord();
  }

  void nextWord() {
    colorId_ = getNoRepeatRandonNum(rng(), colorId_, 1, kNamedColors);
    wordLabel_->setText(colorWord(colorId_));
    isAnswered_ = false;
  }

  /// Where balloons overlap, one tap answers with each of them.
  void play(Vec2 point) override {
    // A right or a wrong answer uses up the word; further taps are ignored until nextWord() clears
    // the flag.
    if (isAnswered_) return;
    for (const PartyBalloon* const balloon : balloonsAt(balloons(), point)) {
      isAnswered_ = true;
      if (balloon->color() != colorId_) {
        audio().playEffect("game582_bad.mp3");
        continue;
      }
      playClick();
      scoreLabel_->setText(scoreOutOfTarget(++scoreCount_));
    }
  }

  // Wrong taps cost a word but no points. Nothing in this class ends the game early when the
  // target is reached.
  bool winsAtTimeOut() const override { return scoreCount_ >= kChallengeTarget; }

  Label* wordLabel_;
  Label* scoreLabel_;
  /// The colour that the word names; 0 before the first.
  int colorId_ = 0;
  bool isAnswered_ = false;
  int scoreCount_ = 0;
};

}  // namespace

ScenePtr GameSence582_5::createScene(int id) {
  return std::make_unique<PopTheGreen>(balloonChallengeSetup(5, id));
}

ScenePtr GameSence582_9::createScene(int id) {
  return std::make_unique<MatchingWord>(balloonChallengeSetup(9, id));
}

ScenePtr GameSence582_10::createScene(int id) {
  return std::make_unique<SameColor>(balloonChallengeSetup(10, id));
}

ScenePtr GameSence582_14::createScene(int id) {
  return std::make_unique<FindTheColor>(balloonChallengeSetup(14, id));
}

}  // namespace park
