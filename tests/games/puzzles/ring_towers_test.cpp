/*
 * Plays the ring tower puzzle by dragging rings between three towers, and uses it to check the
 * clock, hint, result panel and stored progress as well. A recursive solver supplies complete
 * winning games, so that other tests can time a win or leave right after it. Gate 1 needs its hint
 * tapped before play, which is why many tests open gate 2.
 */
#include "games/puzzles/ring_towers/ring_towers_scene.h"
#include "support/game_test.h"

namespace park {
namespace {

constexpr Vec2 kLeft{200, 300};
constexpr Vec2 kMiddle{440, 300};
constexpr Vec2 kRight{680, 300};

class RingTowerPlay : public GameTest {
 protected:
  // Moves the upper rings out of the way, drags the lowest, then puts the others back on top, so a
  // larger ring never lands on a smaller one. Two rings take three drags, three rings take seven.
  void moveStack(int rings, Vec2 from, Vec2 to, Vec2 spare) {
    if (rings == 0) return;
    moveStack(rings - 1, from, spare, to);
    drag(from, to, 1);
    moveStack(rings - 1, spare, to, from);
  }
  // A gate has one ring more than its number, all starting on the left tower.
  void solve(int gate) { moveStack(gate + 1, kLeft, kRight, kMiddle); }
  Vec2 ringPlace(int ring) const { return placeOf(concat("game3_ring_", ring)); }
  float barPercentage() const {
    return dynamic_cast<const ProgressBar&>(*pictures("progess.png").at(0).node).percentage();
  }
};

TEST_F(RingTowerPlay, EveryGateIsWonAndLeadsToTheNext) {
  open(GameSence3::createScene(1));
  tapPicture("game3_msg_tishi");
  for (int gate = 1; gate <= kRingTowerGates; ++gate) {
    solve(gate);
    wait(1);
    ASSERT_EQ(settings().getInt("finishGateId_game3"), gate);
    if (gate == kRingTowerGates) break;
    ASSERT_TRUE(shows("resultbg_success"));
    goThrough("btn_start");
  }
  EXPECT_TRUE(shows("resultbg_finish"));
  EXPECT_FALSE(shows("btn_start"));
  tapPicture("btn_main");
  EXPECT_EQ(scene(), "Game3GateSence");
}

TEST_F(RingTowerPlay, TheMiddleTowerDoesNotWin) {
  open(GameSence3::createScene(2));
  moveStack(3, kLeft, kMiddle, kRight);
  wait(2);
  EXPECT_FALSE(shows("resultbg"));
  // Ring 3 lies lowest and ring 2 one ring's height, 32.64, above it, so the tower is complete and
  // merely in the wrong place.
  EXPECT_NEAR(ringPlace(3).y, 67.2, 0.01);
  EXPECT_NEAR(ringPlace(2).y, 99.84, 0.01);
}

TEST_F(RingTowerPlay, ARefusedRingGoesBack) {
  open(GameSence3::createScene(2));
  drag(kLeft, kMiddle);
  EXPECT_THAT(takeEffects(), ElementsAre("ef_get.mp3", "ef_down.mp3"));
  const Vec2 home = ringPlace(2);
  // Ring 1 now lies on the middle tower, so ring 2 may not go there. The second target is only 50
  // pixels to the side of its own tower, the third exactly halfway between two towers.
  for (const auto& [target, sound] :
       {std::pair{kMiddle, "ef_error.mp3"}, {{250, 100}, "ef_gamebtn.mp3"}, {{320, 300}, "ef_wrong.mp3"}}) {
    drag(kLeft, target);
    EXPECT_THAT(takeEffects(), ElementsAre("ef_get.mp3", sound));
    EXPECT_EQ(ringPlace(2), home);
  }
}

TEST_F(RingTowerPlay, OtherFingersAreIgnoredAndACancelPutsTheRingBack) {
  open(GameSence3::createScene(2));
  const Vec2 home = ringPlace(1);
  down(kLeft);
  move(kMiddle);
  down(kLeft, 1);
  move(kRight, 1);
  up(kRight, 1);
  EXPECT_THAT(takeEffects(), ElementsAre("ef_get.mp3"));
  // The ring is still with the first finger, although the second one went to the right tower.
  EXPECT_NEAR(ringPlace(1).x, kMiddle.x, 0.01);

  cancel();
  EXPECT_EQ(ringPlace(1), home);
  drag(kLeft, kRight);
  EXPECT_NEAR(ringPlace(1).x, kRight.x, 0.01);
}

// The frame that all the puzzles share.

TEST_F(RingTowerPlay, TheClockWaitsForTheHint) {
  open(GameSence3::createScene(1));
  tap({20, 20});
  wait(5);
  EXPECT_EQ(barPercentage(), 100);
  tapPicture("game3_msg_tishi");
  wait(3);
  // Three of 600 seconds are half a percent of the bar.
  EXPECT_FLOAT_EQ(barPercentage(), 99.5f);
}

TEST_F(RingTowerPlay, TimeRunsOutAfterTenWarnings) {
  open(GameSence3::createScene(2));
  wait(600.5);
  EXPECT_EQ(takeEffects(), std::vector<std::string>(10, "ef_clock.mp3"));
  EXPECT_FALSE(shows("resultbg"));
  // Picks up a ring half a second before the failure, so that the panel comes while it is held.
  down(kLeft);
  wait(0.5);
  EXPECT_TRUE(shows("resultbg_fail"));
  EXPECT_FALSE(shows("btn_start"));

  up(kRight);
  tapPicture("btn_fallback");
  // Neither the release nor the top button makes a sound once the panel is up.
  EXPECT_THAT(takeEffects(), ElementsAre("ef_get.mp3", "result_fail.mp3"));
  EXPECT_EQ(settings().getInt("finishGateId_game3"), 0);
  tapPicture("btn_retry");
  EXPECT_FALSE(shows("resultbg"));
  EXPECT_THAT(labels(), ElementsAre("2"));
}

TEST_F(RingTowerPlay, SolvingInTheSecondAfterTheTimeRanOutWins) {
  open(GameSence3::createScene(2));
  // The time is used up at 600 seconds but failure follows only at 601, so a solution in between
  // still counts.
  wait(600);
  solve(2);
  wait(1);
  EXPECT_TRUE(shows("resultbg_success"));
}

TEST_F(RingTowerPlay, AWinIsStoredBeforeItsPanelAndNeverLowersTheProgress) {
  for (const auto& [before, after] : {std::pair{1, 2}, {5, 5}}) {
    settings().setInt("finishGateId_game3", before);
    open(GameSence3::createScene(2));
    solve(2);
    ASSERT_FALSE(shows("resultbg"));
    // Leaves before the panel appears; the progress must have been written by then.
    back();
    EXPECT_EQ(scene(), "Game3GateSence");
    EXPECT_EQ(settings().getInt("finishGateId_game3"), after);
  }
}

}  // namespace
}  // namespace park
