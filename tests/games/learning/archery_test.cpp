/*
 * Plays the archery game through taps and reads the outcome from pictures, labels, sounds and
 * saved settings. Shots are timed by waiting until a balloon is near the height at which a level
 * arrow flies, so tests that aim this way leave the bow level or close to it.
 */
#include <cmath>

#include "games/learning/archery/archery_scene.h"
#include "support/game_test.h"

namespace park {
namespace {

class Archery : public GameTest {
 protected:
  // The score has to be the second label and start with a number, or this throws.
  int score() const { return std::stoi(labels().at(1)); }
  float rotationOf(std::string_view picture) const { return pictures(picture).at(0).node->rotation(); }

  /// The kind of a balloon that is about to cross the level line of fire, or 0.
  int balloonAhead() const {
    for (int kind = 1; kind <= 10; ++kind) {
      for (const ShownNode& balloon : pictures(concat("game302_", kind, ".png"))) {
        // Centres between 140 and 160 count; with several balloons there, the lowest kind wins.
        if (std::abs(balloon.box.centre().y - 150) < 10) return kind;
      }
    }
    return 0;
  }
};

TEST_F(Archery, TheBowTiltsInStepsUpToItsLimits) {
  open(GameSence302::createScene(1));
  // Six steps of 5 degrees lead from level to -30, and twelve lead from there to 30, so the second
  // row depends on the first. The loop taps once more than that to hear the refusal.
  for (const auto& [button, steps, limit] : {std::tuple{"game302_up", 6, -30}, {"game302_down", 12, 30}}) {
    for (int n = 0; n <= steps; ++n) {
      tapPicture(button);
      wait(0.1);
    }
    std::vector<std::string> expected(steps, "ef_gamebtn.mp3");
    expected.push_back("ef_cannot.mp3");
    EXPECT_EQ(takeEffects(), expected);
    for (const char* part : {"game302_arrow", "game302_bow", "game302_armleft"})
      EXPECT_EQ(rotationOf(part), limit);
  }
}

TEST_F(Archery, OneArrowFliesAtATimeAndComesBack) {
  open(GameSence302::createScene(1));
  const Rect resting = boxOf("game302_arrow");
  tap(kViewCentre);
  tap(kViewCentre);
  EXPECT_THAT(takeEffects(), ElementsAre("ef_fire.mp3"));
  wait(1.3);
  EXPECT_EQ(boxOf("game302_arrow"), resting);
}

TEST_F(Archery, BalloonsScoreTheirNumberAndTheDarkOneTakesTenAway) {
  open(GameSence302::createScene(1));
  // The order matters: 3 points less 10 must stop at 0 and not go down to -7.
  for (const int wanted : {3, 10}) {
    ASSERT_TRUE(waitUntil([&] { return balloonAhead() == wanted; }, 150));
    tap(kViewCentre);
    wait(2);
  }
  EXPECT_THAT(takeEffects(), ElementsAre("ef_fire.mp3", "game302_add_point.mp3", "game302_3.mp3",
                                         "ef_fire.mp3", "ef_point_remove.mp3"));
  EXPECT_EQ(score(), 0);
}

TEST_F(Archery, AHitInTheMiddleOfATurnLeavesTheArrowInLineWithTheBow) {
  for (const int pause : {0, 1}) {  // With one of the two, the hit falls between the two frames of a turn.
    open(GameSence302::createScene(1));
    ASSERT_TRUE(waitUntil([this] { return balloonAhead() != 0; }, 30));
    tap(kViewCentre);
    frames(pause);
    // Up and down alternate, so the bow stays within a step of level while a turn is nearly always
    // under way when the arrow hits.
    for (int n = 0; n < 20; ++n) tapPicture(n % 2 == 0 ? "game302_up" : "game302_down");
    wait(0.2);
    ASSERT_TRUE(shows("game302_add_point") || shows("game302_remove_point"));
    EXPECT_EQ(rotationOf("game302_arrow"), rotationOf("game302_bow"));
  }
}

TEST_F(Archery, ReachingTheTargetOpensTheNextGate) {
  open(Game302GateSence::createScene(1, true));
  goThrough("game302_gate_open");
  EXPECT_EQ(music(), "");
  const auto shootUntilWon = [this] {
    // Kind 10 is let pass because it takes points away. This runs at every poll, which is harmless
    // as a tap during a flight fires nothing.
    if (const int kind = balloonAhead(); kind > 0 && kind < 10) tap(kViewCentre);
    return shows("resultbg_success");
  };
  ASSERT_TRUE(waitUntil(shootUntilWon, 200));
  EXPECT_EQ(settings().getInt("finishGateId_game302"), 1);
  goThrough("btn_start");
  EXPECT_THAT(labels(), Contains("0 / 150"));
}

TEST_F(Archery, TheClockEndsTheGate) {
  open(GameSence302::createScene(5));
  wait(160.2);
  EXPECT_EQ(takeEffects(), std::vector<std::string>(11, "ef_clock2.mp3"));
  // If the button still worked, the scene would be left and no result would appear.
  tapPicture("btn_fallback");  // It is dead from now on.
  wait(0.4);
  EXPECT_TRUE(shows("resultbg_fail"));
  EXPECT_EQ(settings().getInt("finishGateId_game302"), 0);
  tapPicture("btn_main");
  EXPECT_EQ(scene(), "Game302GateSence");
}

}  // namespace
}  // namespace park
