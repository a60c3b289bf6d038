/*
 * Tests the mouse game on two levels: the raid's rules alone, driven by direct calls, and the
 * whole scene, driven by touches and read back through the names and places of its pictures. The
 * fixture can play a level by itself: hunt makes one small move towards a mouse, and huntToTheEnd
 * repeats it until a result shows.
 */
#include <cmath>

#include "engine/graphics/label.h"
#include "games/learning/mice/mice_scene.h"
#include "support/game_test.h"

namespace park {
namespace {

TEST(MouseRaid, TheMiceThatGetInDecideOutcomeAndStars) {
  for (const auto& [gotIn, stars] : {std::pair{0, 3}, {2, 3}, {3, 2}, {4, 2}, {5, 1}, {7, 1}, {8, 0}}) {
    Random random(gotIn);
    MouseRaid raid(1, random);
    while (raid.canSendMouse()) {
      EXPECT_EQ(raid.outcome(), Outcome::Playing);
      const int hole = raid.sendMouse(random).hole;
      // The mice sent last are the ones let in: with gotIn at 3, those sent while 2, 1 or 0 are
      // still to come. Even the deciding eighth mouse is thus the last of the raid, so the outcome
      // is still Playing at the start of each round.
      if (raid.miceToCome() < gotIn) {
        raid.mouseGotIn();
      } else {
        raid.mouseStruck(hole);
        raid.mouseFell();
      }
    }
    EXPECT_EQ(raid.outcome(), stars > 0 ? Outcome::Won : Outcome::Lost) << gotIn;
    if (stars > 0) {
      EXPECT_EQ(raid.stars(), stars) << gotIn;
    }
  }
}

class Mice : public GameTest {
 protected:
  float heroX() const { return placeOf("game407_hero").x; }

  /// Walks towards the first mouse, and drops the ball when it is beneath.
  void hunt() {
    std::vector<ShownNode> mice = pictures("game407_mouse_go_");
    if (mice.size() < 2) return;  // The first is the counter's icon.
    const float distance = mice[1].box.centre().x - heroX();
    if (std::abs(distance) < 15) return tap({400, 460});
    const Vec2 arrow = placeOf(distance < 0 ? "game407_move_left" : "game407_move_right");
    // Pressing and releasing at once moves the hero just a little, so the distance is measured
    // afresh before the next move.
    down(arrow);
    up(arrow);
  }

  void huntToTheEnd() {
    // The condition itself plays: each check makes one move before it looks for the result.
    const auto isOver = [this] {
      hunt();
      return shows("game407_result");
    };
    ASSERT_TRUE(waitUntil(isOver, 600));
  }
};

TEST_F(Mice, TheHeroWalksWhileAnArrowIsHeldAndCarriesTheBall) {
  open(GameSence407::createScene(1));
  const Vec2 arrow = placeOf("game407_move_left");
  down(arrow);
  wait(0.975);
  up(arrow);
  wait(0.5);
  EXPECT_NEAR(heroX(), 154, 7);
  EXPECT_FLOAT_EQ(placeOf("game407_buttle").x, heroX());

  // Two taps give one ball sound, since a tap while the ball is falling drops no other.
  tap(kViewCentre);
  tap(kViewCentre);
  EXPECT_THAT(takeEffects(), ElementsAre("ef_btn.mp3", "game407_buttle.mp3"));
}

TEST_F(Mice, QuickTapsLeaveAnArrowAtItsSize) {
  open(GameSence407::createScene(1));
  const Rect box = boxOf("game407_move_right");
  for (int n = 0; n < 5; ++n) tap(box.centre());
  wait(0.2);
  EXPECT_EQ(boxOf("game407_move_right"), box);
}

TEST_F(Mice, EightMiceInHolesLoseTheLevel) {
  open(GameSence407::createScene(9));
  ASSERT_TRUE(waitUntil([this] { return shows("game407_result_fail"); }, 60));
  EXPECT_EQ(pictures("game407_hole_in").size(), 8 + 1);  // With the counter's icon.
  EXPECT_FALSE(shows("game407_btn_start"));
  EXPECT_EQ(settings().getInt("finishGateId_game407"), 0);
  tapPicture("game407_btn_main");
  EXPECT_EQ(scene(), "Game407GateSence");
  settle();
  EXPECT_TRUE(shows("tumblekin_btn_prev"));
}

TEST_F(Mice, TheCountersStandOnTheirPanelsAtHalfOfTheirSize) {
  open(GameSence407::createScene(2));
  for (const auto& [text, x] : {std::pair{" x 25", 6}, {" x 8", 14}}) {
    const Rect box = boxOfText(text);
    EXPECT_EQ(box.size(), Label(text, {.size = 24}).size() * 0.5f) << text;
    EXPECT_EQ(box.centre(), percent(x, 91)) << text;
  }
}

TEST_F(Mice, AWinRaisesTheStarsAndLeadsOn) {
  // With one star stored beforehand, the three of this win have to replace it in the list.
  settings().setInt("game407_gate_star_1", 1);
  open(GameSence407::createScene(1));
  huntToTheEnd();
  EXPECT_TRUE(shows("game407_result_success_level3"));
  goThrough("game407_btn_start");
  EXPECT_THAT(labels(), ElementsAre(" x 25", " x 8"));
  goBack();
  EXPECT_THAT(labels(), ElementsAre("1", "2"));
  EXPECT_EQ(placeOf("game407_gate_open_levlel3"), percent(20, 58));
}

}  // namespace
}  // namespace park
