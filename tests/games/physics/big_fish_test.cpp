/*
 * Tests the fish game as bare rules and as a scene. The rules run on a Sea built from a small map
 * made here and are stepped tick by tick, with bodies moved straight to the hero so that a meeting
 * needs no swimming. The scene tests reach the same Sea through the physics world and step it by
 * frames. Distances are in metres for bodies and in pixels, 40 to the metre, for positions.
 */
#include "games/physics/big_fish/big_fish_scene.h"
#include "games/physics/big_fish/sea.h"
#include "physics_test.h"

namespace park {
namespace {

/// Puts a body where it touches the hero in the next step.
void bringToHero(const Sea& sea, b2Body& body) {
  body.SetTransform(sea.hero().body().GetPosition(), 0);
  // Moving a body does not wake it, and a sleeping one might get no contact in the next step.
  body.SetAwake(true);
}

void bringKindToHero(const Sea& sea, int kind) {
  const auto numberOf = [](const Game103Enemy& enemy) { return enemy.kind().number; };
  // Takes the first fish of that kind still in the sea, so repeated calls work through several of
  // them.
  const auto enemy = std::ranges::find(sea.enemies(), kind, numberOf);
  ASSERT_NE(enemy, sea.enemies().end());
  bringToHero(sea, enemy->body());
}

class SeaRules : public testing::Test, protected Sea::Listener {
 protected:
  /// The fish start along the top of the sea, far from the hero in its bottom left corner.
  static TileMap mapOf(std::vector<int> kinds, float target) {
    constexpr int kColumns = 50;
    constexpr int kRows = 22;
    // Fills the rest of the layer with empty cells. Cells run row by row from the top, so the
    // given kinds take the first columns of the top row, and cell 50 * 21 is the hero's bottom
    // left corner.
    kinds.resize(kColumns * kRows);
    std::vector<int> hero(kColumns * kRows);
    hero[kColumns * (kRows - 1)] = 1;
    return {
        .layers = {{"enemys", kColumns, kRows, {40, 40}, kinds}, {"heros", kColumns, kRows, {40, 40}, hero}},
        .objectGroups = {{"money", {{"target", target}}}}};
  }

  void build(const std::vector<int>& kinds, float target) {
    sea = Sea::create(mapOf(kinds, target), random, *this);
  }

  void run(int ticks) {
    for (int i = 0; i < ticks; ++i) sea->tick();
  }

  void meet(int kind) {
    bringKindToHero(*sea, kind);
    run(2);
  }

  /// Waits for a pickup of that type, with every fish held away from the hero, and takes it.
  void take(Game103Eat::Type type) {
    while (sea->pickups().empty() || sea->pickups().back().type != type) {
      // Repeated before each tick, as the fish would otherwise swim to the hero during the long
      // wait and could eat it.
      for (const Game103Enemy& enemy : sea->enemies()) enemy.body().SetTransform({25, 15}, 0);
      run(1);
    }
    // Pickups appear every 45 seconds, at 40 ticks a second: at tick 1800, 3600 and so on.
    EXPECT_EQ(sea->ticks() % (45 * 40), 0);
    bringToHero(*sea, *sea->pickups().back().body);
    run(2);
  }

  // Declared before the sea and therefore destroyed after it.
  Random random{1};
  std::unique_ptr<Sea> sea;
};

TEST_F(SeaRules, TenPointsMakeTheHeroBigEnoughForTheNextKind) {
  build({1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2}, 13);
  for (int i = 0; i < 9; ++i) meet(1);
  EXPECT_EQ(sea->hero().level(), 1);
  meet(1);
  EXPECT_EQ(sea->hero().level(), 2);
  EXPECT_NEAR(sea->hero().body().GetFixtureList()->GetShape()->m_radius * 40, 17.1, 0.01);
  meet(2);
  EXPECT_EQ(sea->outcome(), Outcome::Won);
}

TEST_F(SeaRules, AHeroEatenAsItTakesItsLastFishHasLost) {
  // The small fish alone would reach the target of 1 and win. Both touch the hero in the same
  // step, and neither order of the fish may turn the loss into a win.
  for (const std::vector<int>& kinds : {std::vector{1, 6}, {6, 1}}) {
    build(kinds, 1);
    for (const int kind : kinds) bringKindToHero(*sea, kind);
    run(3);
    EXPECT_EQ(sea->outcome(), Outcome::Lost);
  }
}

TEST_F(SeaRules, InvincibilityLastsTwentySeconds) {
  build({6}, 10);
  take(Game103Eat::Type::Invincibility);
  meet(6);
  EXPECT_TRUE(sea->isPlaying());
  // Twenty seconds are 800 ticks. With the few ticks run by take and meet, this stops just short
  // of them, and the next 10 go past.
  run(790);
  EXPECT_TRUE(sea->hero().isInvincible());
  run(10);
  EXPECT_FALSE(sea->hero().isInvincible());
}

TEST_F(SeaRules, FrozenFishStandStillForFifteenSeconds) {
  build({3}, 10);
  take(Game103Eat::Type::Freeze);
  const b2Body& fish = sea->enemies()[0].body();
  const Vec2 frozenAt = sea->positionOf(fish);
  run(595);
  EXPECT_EQ(sea->positionOf(fish), frozenAt);
  // The fifteen seconds, 600 ticks, end early in this run, and the rest leaves the fish time to
  // move.
  run(170);
  EXPECT_NE(sea->positionOf(fish), frozenAt);
}

TEST_F(SeaRules, PreyFleesFromANearHeroAndABiggerFishChasesIt) {
  constexpr int kLongestTimeToDecide = 160;
  build({1, 2, 1, 2}, 10);
  const std::vector<Game103Enemy>& fish = sea->enemies();
  sea->hero().body().SetTransform({25, 10}, 0);
  for (int i = 0; i < kLongestTimeToDecide; ++i) {
    // The fish are put back before each tick, so they stay near the hero until each has chosen its
    // way. Kind 1 is prey for the hero at its first level, and kind 2 is bigger.
    for (const int onTheLeft : {0, 1}) fish[onTheLeft].body().SetTransform({22, 10}, 0);
    for (const int onTheRight : {2, 3}) fish[onTheRight].body().SetTransform({28, 10}, 0);
    run(1);
  }
  EXPECT_EQ(fish[0].facing(), Side::Left);
  EXPECT_EQ(fish[1].facing(), Side::Right);
  EXPECT_EQ(fish[2].facing(), Side::Right);
  EXPECT_EQ(fish[3].facing(), Side::Left);
}

TEST_F(SeaRules, AFishThatLeavesComesBackFromBehind) {
  build({1}, 10);
  const Game103Enemy& fish = sea->enemies()[0];
  // The sea is 22 metres high, so 30 lies outside it.
  fish.body().SetTransform({25, 30}, 0);
  run(1);
  // The sea is 2000 wide, and the fish starts 40 beyond the edge that it then swims away from.
  EXPECT_FLOAT_EQ(sea->positionOf(fish.body()).x, fish.facing() == Side::Right ? -40 : 2040);
}

TEST_F(SeaRules, UnknownFishAreSkippedAndAMapWithoutHeroOrTargetIsRefused) {
  build({1, 7, 6}, 10);
  EXPECT_EQ(sea->enemies().size(), 2u);

  TileMap withoutHero = mapOf({1}, 10);
  std::ranges::fill(withoutHero.layers[1].gids, 0);
  for (const TileMap& map : {TileMap{}, withoutHero, mapOf({1}, 0)})
    EXPECT_FALSE(Sea::create(map, random, *this));
}

class BigFish : public PhysicsTest {
 protected:
  // The cast throws if the open scene's world is not a Sea.
  static const Sea& sea() { return dynamic_cast<const Sea&>(world()); }

  void meet(int kind) {
    bringKindToHero(sea(), kind);
    frames(2);
  }
};

TEST_F(BigFish, TheHeroStartsInViewAndFollowsTheFingerUntilItIsLifted) {
  open(GameSence103::createScene(1));
  EXPECT_LT((placeOf("game103_hero") - kViewCentre).length(), 1);
  const Vec2 start = sea().heroPosition();
  down({100, 240});
  wait(1);
  up({100, 240});
  // The second without a finger must add nothing: the hero has moved by the 100 of the first
  // second alone.
  wait(1);
  EXPECT_NEAR(sea().heroPosition().x, start.x - 100, 5);
  EXPECT_NEAR(sea().heroPosition().y, start.y, 1);
  EXPECT_EQ(placeOf("btn_fallback"), percent(93, 73));
}

TEST_F(BigFish, AHeroEatenWhileItBlinksStaysHidden) {
  open(GameSence103::createScene(3));
  while (sea().hero().level() == 1) meet(1);
  meet(3);
  EXPECT_FALSE(waitUntil([this] { return shows("game103_hero"); }, 2));
  EXPECT_TRUE(shows("resultbg_fail"));

  tapPicture("btn_main");
  EXPECT_EQ(scene(), "Game103GateSence");
}

}  // namespace
}  // namespace park
