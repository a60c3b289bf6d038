/*
 * Tests the rules of the colour game on their own, then the scene that plays by them. The rules
 * test drives one run through rising scores. The scene tests begin just after the countdown, when
 * the first object is on the screen, and find the right button from that object's colour; with two
 * buttons the wrong one is 3 minus it.
 */
#include <set>

#include "games/learning/colour_runner/colour_runner_scene.h"
#include "support/game_test.h"

namespace park {
namespace {

TEST(ColourRun, ButtonsWavesAndSpeedGrowWithTheScore) {
  struct Case {
    int score;
    std::size_t buttons;
    std::size_t largestWave;
    float moveTime;
  };
  Random random(1);
  ColourRun run;
  // One run passes through all the stages, so the scores must ascend. The time falls by 0.2 s for
  // each full 500 points: at 2000 it is 7 - 4 * 0.2 = 6.2. At 20000 that would be below zero, but
  // it has stopped at 3.4.
  for (const Case& stage :
       {Case{10, 2, 1, 7}, Case{500, 2, 1, 6.8f}, Case{510, 3, 1, 6.8f}, Case{2000, 5, 1, 6.2f},
        Case{2010, 5, 2, 6.2f}, Case{3010, 5, 4, 5.8f}, Case{20000, 5, 4, 3.4f}}) {
    while (run.score() < stage.score) run.advance();
    EXPECT_FLOAT_EQ(run.moveTime(), stage.moveTime);
    std::size_t largest = 0;
    for (int n = 0; n < 40; ++n) {
      // A wave leaves out the colour tapped last, so 2 is tapped again before each one. That is
      // also why five buttons give waves of at most four.
      run.tap(2);
      run.startWave(random);
      const std::set<int> colours(run.wave().begin(), run.wave().end());
      EXPECT_EQ(colours.size(), run.wave().size());
      EXPECT_FALSE(colours.contains(2));
      largest = std::max(largest, colours.size());
      // The set yields the colours in ascending order, so they count as right whatever their order
      // in the wave.
      for (const int colour : colours) EXPECT_EQ(run.tap(colour), ColourRun::Verdict::Right);
    }
    EXPECT_EQ(run.buttons().size(), stage.buttons) << stage.score;
    EXPECT_EQ(largest, stage.largestWave) << stage.score;
  }
}

class ColourRunner : public GameTest {
 protected:
  void SetUp() override {
    open(GameSence306::createScene(1));
    // The first wave comes at 4 s; the sounds of the countdown are then thrown away.
    wait(4.15);
    takeEffects();
  }

  static std::string picture(int colour, std::string_view part) {
    return concat("game306_color", colour, part);
  }

  /// The colour of an object on the screen, or 0.
  int objectColour() const {
    for (int colour = 1; colour <= 5; ++colour) {
      if (shows(picture(colour, "_ci"))) return colour;
    }
    return 0;
  }
};

TEST_F(ColourRunner, TheFirstWaveComesAsTheCountdownEnds) {
  // Opened afresh because SetUp() has already gone past the end of the countdown.
  open(GameSence306::createScene(1));
  wait(3.9);
  EXPECT_EQ(objectColour(), 0);
  wait(0.1);
  EXPECT_NE(objectColour(), 0);
  const int colour = objectColour();
  EXPECT_TRUE(shows(picture(colour, "_button")));
  EXPECT_TRUE(shows(picture(3 - colour, "_button")));
  EXPECT_THAT(labels(), ElementsAre("10"));
}

TEST_F(ColourRunner, RightTapsKeepTheRunGoingAndLeavingSavesNothing) {
  for (int n = 0; n < 100; ++n) {
    const int colour = objectColour();
    tapPicture(picture(colour, "_button"));
    wait(0.4);
    EXPECT_THAT(takeEffects(), Contains(picture(colour, ".mp3")));
    EXPECT_EQ(boxOf(picture(colour, "_bg")), kView);
  }
  EXPECT_FALSE(shows("game306_resultbg"));
  back();
  EXPECT_EQ(scene(), "GateSence");
  EXPECT_EQ(settings().getInt("userMaxSocre_game306"), 0);
}

TEST_F(ColourRunner, AWaveThatComesTooNearOrAWrongColourEndsTheRunAndTheBestScoreIsKept) {
  // Nobody taps, so the first wave itself ends the run; the labels are this run's score and the
  // best.
  ASSERT_TRUE(waitUntil([this] { return shows("game306_resultbg"); }, 6));
  EXPECT_THAT(labels(), ElementsAre("580", "580"));
  tapPicture("game306_button_replay");
  wait(4.2);
  tapPicture(picture(3 - objectColour(), "_button"));
  EXPECT_THAT(labels(), ElementsAre(Not("580"), "580"));
  EXPECT_EQ(settings().getInt("userMaxSocre_game306"), 580);
}

TEST_F(ColourRunner, OnlyTheFirstButtonUnderATapIsJudged) {
  // A wide first button reaches over the second.
  const auto isRightFirst = [this] { return boxOf(picture(objectColour(), "_button")).x < 100; };
  while (!isRightFirst()) SetUp();
  const int colour = objectColour();
  // Stretched this far, the button reaches the tapped place, which also lies on its neighbour.
  // Judging both would end the run.
  const_cast<Node*>(pictures(picture(colour, "_button")).at(0).node)->setScale({1.5f, 0.65f});
  tap({450, 48});
  EXPECT_THAT(takeEffects(), Not(Contains(picture(3 - colour, ".mp3"))));
  EXPECT_TRUE(shows(picture(colour, "_bg")));
  EXPECT_FALSE(shows("game306_resultbg"));
}

TEST_F(ColourRunner, TheBackgroundFollowsATapDuringItsSlide) {
  const int first = objectColour();
  down(placeOf(picture(first, "_button")), 0);
  down(placeOf(picture(3 - first, "_button")), 1);
  wait(0.5);
  EXPECT_EQ(boxOf(picture(3 - first, "_bg")), kView);
  EXPECT_FALSE(shows(picture(first, "_bg")));
  // A wave started after the second tap leaves out that tap's colour, so with two buttons only the
  // first one can appear.
  EXPECT_EQ(objectColour(), first);
}

}  // namespace
}  // namespace park
