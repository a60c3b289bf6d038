
/*
 * Checks the gate pages of three puzzle families: which gates are open, how swipes and taps are
 * told apart, and how the pages link to the catalogue and the games. Each test writes the stored
 * progress first if it needs any, then opens a page, because the page derives its open gates from
 * that value.
 */
#include "app/catalogue_scene.h"
#include "games/puzzles/polyomino/polyomino_scene.h"
#include "games/puzzles/ring_towers/ring_towers_scene.h"
#include "support/game_test.h"

namespace park {
namespace {

class GateGrids : public GameTest {
 protected:
  void swipe(float distance) { drag(kViewCentre, kViewCentre + Vec2{distance, 0}); }
};

TEST_F(GateGrids, OpenTheWonGatesAndTheNextWhichPulses) {
  settings().setInt("finishGateId_game4", 2);
  open(Game4GateSence::createScene(1, true));
  EXPECT_EQ(music(), "bgmusic_game4_gate.mp3");
  EXPECT_THAT(labels(), ElementsAre("1", "2", "3"));
  // Two won gates and the next one are open, which leaves nine of the twelve on the page closed.
  EXPECT_EQ(pictures("game4_gate_close").size(), 9u);

  wait(0.6);
  const auto icons = pictures("game4_gate_open");
  EXPECT_EQ(icons[0].box.size(), icons[1].box.size());
  EXPECT_NEAR(icons[2].box.width, 1.1 * icons[1].box.width, 0.01);

  tapPicture("game4_gate_close");
  EXPECT_THAT(takeEffects(), ElementsAre("ef_wrong.mp3"));
  tap(icons[2].box.centre());
  EXPECT_EQ(scene(), "GameSence4");
  EXPECT_THAT(labels(), ElementsAre("3"));
}

TEST_F(GateGrids, SwipesTurnThePageWithoutTouchingTheMusic) {
  settings().setInt("finishGateId_game4", 12);
  open(Game4GateSence::createScene(1, true));
  audio().stopMusic();
  // Page 1 has nothing before it and page 2 nothing after it, so only the middle swipe turns a
  // page.
  swipe(21);
  swipe(-21);
  settle();
  swipe(-21);
  EXPECT_THAT(takeEffects(), ElementsAre("ef_wrong.mp3", "ef_btn.mp3", "ef_wrong.mp3"));
  EXPECT_THAT(labels(), ElementsAre("13"));
  EXPECT_EQ(placeOf("ball_selected"), percent(53, 10));
  EXPECT_EQ(music(), "");
}

TEST_F(GateGrids, AMoveOfTwentyPixelsIsStillATap) {
  open(Game3GateSence::createScene(1, true));
  const Vec2 gate = percent(37, 65);
  // The drag ends on the open gate both times; 21 pixels still count as a swipe, 20 open the gate.
  drag(gate + Vec2{21, 0}, gate);
  EXPECT_THAT(takeEffects(), ElementsAre("ef_wrong.mp3"));
  drag(gate + Vec2{20, 0}, gate);
  EXPECT_EQ(scene(), "GameSence3");
}

TEST_F(GateGrids, ClampNonsense) {
  // The largest int has no successor, so working out the next gate must not simply add one to it.
  settings().setInt("finishGateId_game4", 2147483647);
  open(Game4GateSence::createScene(9, true));
  EXPECT_EQ(labels().back(), "24");

  settings().setInt("finishGateId_game4", -7);
  open(Game4GateSence::createScene(0, true));
  EXPECT_THAT(labels(), ElementsAre("1"));
}

TEST_F(GateGrids, AreReachedFromTheCatalogueAndLeadBackToIt) {
  for (const auto& [row, family] : {std::pair{5, 4}, {7, 3}, {11, 1}}) {
    open(GateSence::createScene(row, true));
    goThrough(concat("gate", row, ".png"));
    EXPECT_EQ(scene(), concat("Game", family, "GateSence"));
    tapPicture("btn_fallback");
    EXPECT_EQ(scene(), "GateSence");
  }
}

}  // namespace
}  // namespace park
