/*
 * Checks the orchard game, first its rules on small maps drawn as text, then its scenes through
 * touches. In the rule tests the boy touches a fruit, which opens a card; putAway() closes the
 * card and lets the next fruit be taken, and the game is won once the last one is put away. The
 * fixture is itself the listener of the game, and start() leaves the game null when the map is
 * refused.
 */
#include "games/physics/orchard/orchard.h"

#include "games/physics/orchard/orchard_scene.h"
#include "grid_layer.h"
#include "physics_test.h"

namespace park {
namespace {

class OrchardRules : public testing::Test, public Orchard::Listener {
 protected:
  void start(const std::vector<std::string>& rows) {
    const std::map<char, int> legend{{'1', 1}, {'2', 2}, {'3', 3}, {'z', 36}, {'#', 25}, {'H', 37}};
    game = Orchard::create({.layers = {gridLayer("blocks", {40, 40}, rows, legend)}}, *this);
  }
  // Gives 0 if no card opens within the limit of tickUntil(). The caller has to put the card away
  // before the next call, or the same card is returned at once.
  int walkToNextCard() {
    game->walk(Side::Right);
    tickUntil(*game, [&] { return game->card().has_value(); });
    return game->card().value_or(0);
  }

  std::unique_ptr<Orchard> game;
};

TEST_F(OrchardRules, NoFruitIsTakenWhileACardIsOpen) {
  start({"1.", "H2", "##"});
  runTicks(*game, 30);
  EXPECT_EQ(game->card(), 1);
  game->putAway();
  EXPECT_TRUE(game->isPlaying());
  // putAway() opens no card itself: the second fruit, which the boy already touches, is taken in
  // the next tick.
  game->tick();
  EXPECT_EQ(game->card(), 2);
  game->putAway();
  EXPECT_EQ(game->outcome(), Outcome::Won);
}

TEST_F(OrchardRules, AFruitJustOutOfReachIsTakenWhenItSwells) {
  start({"H.1", "###"});
  const float gap = 1.5f;
  // Leaves 1.5 pixels between the boy's right side and the fruit's left edge. With the fruit's
  // centre at 100 he is put at 100 - 18 - 1.5 - 22.75 = 57.75 pixels, divided by 40 for metres.
  game->hero().SetTransform({(game->fruits()[0].centre.x - 18 - gap - 22.75f) / 40, 1.75f}, 0);
  runTicks(*game, 10);
  EXPECT_EQ(game->card(), std::nullopt);
  runTicks(*game, 8);
  EXPECT_EQ(game->card(), 1);
}

TEST_F(OrchardRules, AFruitWithoutAFreeSlotStillEndsItsCard) {
  // The second '1' at the far end stays untaken, which keeps the game from being won when the
  // fourth card closes.
  start({"H..1..2..3..z..1", "################"});
  for (const int fruit : {1, 2, 3, 30}) {
    EXPECT_EQ(walkToNextCard(), fruit);
    game->putAway();
  }
  EXPECT_EQ(game->card(), std::nullopt);
  // Slots count from 0 and fill in the order of taking, so slot 1 gives back fruit 2 and is then
  // the free one.
  ASSERT_TRUE(game->takeOut(1));
  EXPECT_EQ(game->card(), 2);
  EXPECT_EQ(game->freeSlot(), 1);
}

TEST_F(OrchardRules, ALandingGivesTheJumpBackButACeilingDoesNot) {
  start({"###...1", ".......", ".......", ".H.....", "#######"});
  runTicks(*game, 5);
  ASSERT_TRUE(game->jump());
  // tickUntil() asks before its first tick, so this also relies on jump() withdrawing the
  // permission at once. Had the ceiling given it back, the height below would be far above the 70
  // of standing on the ground.
  ASSERT_TRUE(tickUntil(*game, [&] { return game->canJump(); }));
  EXPECT_NEAR(game->positionOf(game->hero()).y, 70, 2);
  EXPECT_LT(game->ticks(), 40) << "the ceiling cut the jump short";
}

TEST_F(OrchardRules, AMapNeedsItsHeroAndAFruit) {
  for (const char* row : {"H..", "..1"}) {
    start({row});
    EXPECT_EQ(game, nullptr) << row;
  }
}

using OrchardScene = PhysicsTest;

TEST_F(OrchardScene, ACardSpeaksThenSendsItsFruitToASlotFromWhichItReopens) {
  open(Game410GateSence::createScene(1));
  tapPicture("game410_gateicon_1");
  EXPECT_THAT(takeEffects(), Contains("game410_tishi.mp3"));
  settle();
  const Vec2 slot = placeOf("game410_djbg");
  tap(slot);
  EXPECT_THAT(takeEffects(), ElementsAre("game410_wrong.mp3"));

  down(placeOf("game410_gamebtn_right"), 1);
  ASSERT_TRUE(waitUntil([&] { return shows("game410_info_bg"); }, 10));
  EXPECT_THAT(takeEffects(), Contains("game410_obj1_1_info.mp3"));
  tapPicture("game410_obj1_1_cn");
  tapPicture("game410_obj1_1_en");
  tapPicture("game410_info_close");
  tapPicture("game410_gamebtn_jump");
  wait(1);
  EXPECT_THAT(takeEffects(), ElementsAre("game410_obj1_1_cn.mp3", "game410_obj1_1_en.mp3", "ef_btn.mp3",
                                         "game410_ef_eat.mp3"));
  EXPECT_TRUE(boxOf("game410_obj1_1.png").contains(slot));

  tap(slot);
  EXPECT_TRUE(shows("game410_info_bg"));
  // The reopened fruit is not shown in its slot and on the card at the same time.
  EXPECT_EQ(pictures("game410_obj1_1.png").size(), 1u);
}

TEST_F(OrchardScene, TheFirstPictureIsAlreadyScrolledToTheBoy) {
  open(GameSence410::createScene(3, false));
  EXPECT_NEAR(placeOf("game410_boy").x, 400, 1);
  EXPECT_EQ(frame().position().y, 0);
  // The background fills the view although the level is scrolled, so it does not move with the
  // frame.
  EXPECT_EQ(boxOf("game410_gamebg"), kView);
}

TEST_F(OrchardScene, AWinStoresNoProgressAndLeadsOnToTheNextLevel) {
  replay(410, 1);
  ASSERT_TRUE(awaitResult());
  // The default of -1 tells a missing entry from a stored 0.
  EXPECT_EQ(settings().getInt("finishGateId_game410", -1), -1);
  tapPicture("game410_btn_start");
  EXPECT_EQ(settings().getInt("itemId_game410"), 2);
}

}  // namespace
}  // namespace park
