/*
 * Checks the platformer, first its rules on maps drawn as text and then its scene. One drawing
 * feeds the ground, the turning marks, the gold and the enemies, and the door is a separate
 * object. The rule tests start a game with a number of lives, tick it and read lives, money,
 * enemies and outcome, while the fixture, as the listener, notes the ticks of enemy shots. The
 * scene tests check what is stored between gates and what the player sees and hears.
 */
#include "games/physics/platformer/platformer.h"

#include "games/physics/platformer/platformer_scene.h"
#include "grid_layer.h"
#include "physics_test.h"

namespace park {
namespace {

/// The hero starts in column 4 of the third row from the bottom.
class PlatformerRules : public testing::Test, public Platformer::Listener {
 protected:
  // The default door stands at x 5000, far beyond these small maps, so a test that does not place
  // it cannot win by accident.
  static TileMap mapOf(const std::vector<std::string>& rows, Rect door = {5000, 0, 54, 54}) {
    // Each layer reads the same rows with its own legend, and a symbol that the legend lacks
    // becomes an empty cell there. So a '2' is an enemy in one layer and nothing in the other
    // three.
    const auto layer = [&](const char* name, const std::map<char, int>& legend) {
      return gridLayer(name, {54, 54}, rows, legend);
    };
    return {.layers = {layer("roads", {{'#', 1}}), layer("enemybacks", {{'|', 1}}), layer("eats", {{'o', 1}}),
                       layer("enemys", {{'2', 123}, {'7', 128}, {'8', 129}, {'?', 130}})},
            .objectGroups = {{"objs", {{.name = "door", .box = door}}}}};
  }
  // Two full rows of ground put its surface at 2 x 54 = 108, and the things stand directly on it.
  static std::vector<std::string> onGround(const std::string& things) {
    return {things, std::string(things.size(), '#'), std::string(things.size(), '#')};
  }
  void start(const TileMap& map, int lives = 2) { game = Platformer::create(map, lives, *this); }
  bool livesFallTo(int lives) {
    return tickUntil(*game, [&] { return game->lives() == lives; });
  }

  void enemyFired(b2Body&) override { shotTicks.push_back(game->ticks()); }

  std::unique_ptr<Platformer> game;
  std::vector<int> shotTicks;
};

TEST_F(PlatformerRules, AFallLosesWhateverTheLivesAndTheDeadHeroCannotWin) {
  // There is no ground at all. The door lies across his fall at a height of -200 to -150, so he
  // passes through it when he is already lost.
  start(mapOf({".....", ".....", "....."}, {0, -200, 500, 50}), 5);
  runTicks(*game, 120);
  EXPECT_LT(game->heroPosition().y, -200) << "he fell through the door";
  EXPECT_EQ(game->outcome(), Outcome::Lost);
  EXPECT_EQ(game->lives(), 5);
}

TEST_F(PlatformerRules, AHitAfterTheDoorChangesNothing) {
  // The door covers the cell where the hero starts, column 4 (4 x 54 = 216) on the surface at 108.
  // He has won before the walker arrives from column 7, and his single life must survive it.
  start(mapOf(onGround(".......2."), {216, 108, 54, 54}), 1);
  ASSERT_TRUE(tickUntil(*game, [&] { return game->enemies().empty(); }));
  EXPECT_EQ(game->outcome(), Outcome::Won);
  EXPECT_EQ(game->lives(), 1);
}

TEST_F(PlatformerRules, EachGoldPaysOnceAndFiveHundredPointsGiveOneLife) {
  start(mapOf({"....o.........", "....o.oooooooo", "##############", "##############"}));
  game->tick();
  // Both pieces in column 4 touch him at the start and pay 100 each.
  EXPECT_EQ(game->money(), 200) << "two in one step";
  game->jump();
  runTicks(*game, 60);
  EXPECT_EQ(game->money(), 200);

  game->walk(Side::Right);
  ASSERT_TRUE(tickUntil(*game, [&] { return game->golds().empty(); }));
  // The eight pieces to the right add 800. That is twice 500 in total, yet only one life comes on
  // top of the 2.
  EXPECT_EQ(game->money(), 1000);
  EXPECT_EQ(game->lives(), 3);
}

TEST_F(PlatformerRules, ACactusOutlivesBulletsAndThrowsTheHeroBackUntilHisLastLife) {
  start(mapOf(onGround(".......7..")));
  runTicks(*game, 10);
  EXPECT_TRUE(game->heroFire());
  // A second shot straight after the first is refused.
  EXPECT_FALSE(game->heroFire());
  runTicks(*game, 30);

  game->walk(Side::Right);
  ASSERT_TRUE(livesFallTo(1));
  const float hitAt = game->heroPosition().x;
  runTicks(*game, 20);
  EXPECT_LT(game->heroPosition().x, hitAt - 100);
  // He cannot jump while he is being thrown back.
  EXPECT_FALSE(game->jump());

  // No new walk() is needed: after the throw he goes on to the right and runs into the cactus
  // again.
  ASSERT_TRUE(livesFallTo(0));
  EXPECT_EQ(game->outcome(), Outcome::Lost);
  EXPECT_EQ(game->enemies().size(), 1u);
}

TEST_F(PlatformerRules, AWalkerKeepsBetweenItsMarkersUntilItIsShot) {
  start(mapOf(onGround(".....|.2.|..")));
  runTicks(*game, 600);
  EXPECT_EQ(game->lives(), 2);
  // The comma fires on each check, ignores whether the shot was allowed, and yields only whether
  // the enemies are gone.
  ASSERT_TRUE(tickUntil(*game, [&] { return game->heroFire(), game->enemies().empty(); }));
  EXPECT_EQ(game->money(), 10);
}

TEST_F(PlatformerRules, OnlyATurretWithinAViewsWidthFires) {
  start(mapOf(onGround("8.....................8")));
  ASSERT_TRUE(livesFallTo(1));
  // The left turret is four cells from the hero and the right one more than the view's 800 pixels.
  // Had both fired, the list would hold a second entry.
  EXPECT_THAT(shotTicks, ElementsAre(121));
}

TEST_F(PlatformerRules, WalkingOffALedgeLeavesOneJump) {
  start(mapOf(onGround(".....")));
  game->walk(Side::Right);
  // The ground ends with the hero's own column and its surface is at 108, so a centre below 100
  // means that he is already falling beside it.
  ASSERT_TRUE(tickUntil(*game, [&] { return game->heroPosition().y < 100; }));
  EXPECT_TRUE(game->jump());
  // After 21 ticks he is at the top of the jump, where his upward speed is about zero, which must
  // not pass for standing.
  runTicks(*game, 21);
  EXPECT_FALSE(game->jump()) << "the top of the jump is no landing";
}

TEST_F(PlatformerRules, AMapNeedsItsLayersAndDoorButMayHoldUnknownEnemies) {
  TileMap map = mapOf(onGround("......?"));
  start(map);
  EXPECT_THAT(game->enemies(), IsEmpty());
  map.objectGroups[0].objects.clear();
  EXPECT_EQ(Platformer::create(map, 2, *this), nullptr);
  map = mapOf(onGround("."));
  // Removes the enemy layer, the last that mapOf() lists. An empty layer is accepted, a missing
  // one is not.
  map.layers.pop_back();
  EXPECT_EQ(Platformer::create(map, 2, *this), nullptr);
}

using PlatformerScene = PhysicsTest;

TEST_F(PlatformerScene, AWinStoresProgressAndLivesForTheNextGate) {
  settings().setInt("game104_lifeNum", 4);
  replay(104, 1);
  ASSERT_TRUE(awaitResult());
  EXPECT_EQ(settings().getInt("finishGateId_game104"), 1);
  EXPECT_EQ(settings().getInt("game104_lifeNum"), 5);
  // The level is 8046 wide and the view 800, so the frame has scrolled to its right end.
  EXPECT_EQ(frame().position(), (Vec2{800 - 8046, 0}));
  // The panel is centred in the view and does not scroll away with the frame.
  EXPECT_EQ(placeOf("resultbg_success").x, 400);

  const int ticks = world().ticks();
  wait(1);
  EXPECT_EQ(world().ticks(), ticks) << "the world is frozen under the panel";
  tapPicture("btn_start");
  EXPECT_THAT(labels(), ElementsAre("2", "5", "0"));
  EXPECT_EQ(music(), "bgmusic_game104_2.mp3");
}

TEST_F(PlatformerScene, AFingerLiftedOffTheButtonsWalksOnToALossThatResetsTheLives) {
  settings().setInt("game104_lifeNum", 4);
  open(GameSence104::createScene(2));
  down(placeOf("game104_gamebtn_right"));
  // Lifting the finger away from the button does not stop him, so he walks on until he is lost.
  up(kViewCentre);
  ASSERT_TRUE(awaitResult());
  EXPECT_TRUE(shows("resultbg_fail"));
  EXPECT_FALSE(shows("game104_hero"));
  EXPECT_EQ(settings().getInt("game104_lifeNum"), 2);
  tapPicture("btn_main");
  EXPECT_EQ(scene(), "Game104GateSence");
}

TEST_F(PlatformerScene, AHurtHeroShowsItAndSoundsIt) {
  open(GameSence104::createScene(4));
  down(placeOf("game104_gamebtn_right"));
  ASSERT_TRUE(waitUntil([&] { return shows("game104_hero_hurt_left"); }, 10));
  EXPECT_TRUE(shows("game104_life_remove"));
  EXPECT_THAT(takeEffects(), Contains("ef_hurt.mp3"));
  // The earlier sounds have just been taken, so an empty list shows that the jump button stays
  // silent while he is hurt.
  tapPicture("game104_gamebtn_jump");
  EXPECT_THAT(takeEffects(), IsEmpty());
}

}  // namespace
}  // namespace park
