/*
 * Checks the block-removing game on two levels. The rule tests build a bare pile from a few map
 * objects, tick it by hand and ask it directly what a tap removes; pileOf puts the objects into
 * one group, so each test shows its whole map. The scene tests open a gate and tap pictures, then
 * judge by what is shown, heard and stored.
 */
#include "games/physics/remove_blocks/block_pile.h"
#include "games/physics/remove_blocks/remove_blocks_scene.h"
#include "physics_test.h"

namespace park {
namespace {

const MapObject kHero{"hero", 0, {100, 15, 60, 60}};
const MapObject kHome{"home", 0, {700, 15, 80, 80}};

std::unique_ptr<BlockPile> pileOf(const std::vector<MapObject>& objects) {
  return BlockPile::create({.objectGroups = {{"objs", objects}}});
}

TEST(BlockRules, TheNameSaysWhetherAPieceFallsAndWhetherATapRemovesIt) {
  const struct {
    const char* name;
    bool falls;
    bool removable;
  } kinds[]{
      {"staticbox_1x1", false, false}, {"delbox_1x1", false, true}, {"box_1x1", true, false},
      {"cake_1x1", true, true},        {"ball_2", true, false},
  };
  for (const auto& kind : kinds) {
    // The piece under test comes last in the map, so pieces().back() finds it. Its box reaches
    // from 280 to 320, so its middle starts at 300 and has ten ticks to sink below 295.
    const auto pile = pileOf({kHero, kHome, {kind.name, 180, {380, 280, 40, 40}}});
    for (int i = 0; i < 10; ++i) pile->tick();
    const Vec2 place = pile->positionOf(*pile->pieces().back().body);
    EXPECT_EQ(place.y < 295, kind.falls) << kind.name;
    EXPECT_EQ(pile->removeAt(place), kind.removable) << kind.name;
  }
}

TEST(BlockRules, ATapRemovesOnlyTheFirstOfTwoBoxesAndFollowsTheirTurn) {
  const auto pile = pileOf(
      {kHero, kHome, {"delbox_4x1", 135, {320, 280, 160, 40}}, {"delbox_1x1", 180, {380, 280, 40, 40}}});
  // This point is 45 to the right of and 45 below the middle at (400, 300), so it would hit the
  // long box only if that were turned the other way.
  EXPECT_FALSE(pile->removeAt({445, 255})) << "the box rises to the right";
  EXPECT_TRUE(pile->removeAt({400, 300}));
  EXPECT_EQ(pile->pieces().back().name, "delbox_1x1");
}

TEST(BlockRules, AMapWithoutItsHeroOrHomeIsRefused) {
  EXPECT_FALSE(BlockPile::create({}));
  EXPECT_FALSE(pileOf({kHero}));
  EXPECT_FALSE(pileOf({kHome}));
}

using RemoveBlocks = PhysicsTest;

TEST_F(RemoveBlocks, TheHeroWakesRollsHomeAndIsDrawnInBeforeThePanel) {
  open(GameSence102::createScene(1));
  wait(2);
  tapPicture("game102_delbox");
  EXPECT_FALSE(shows("game102_delbox"));
  EXPECT_FALSE(shows("game102_msg_tishi"));

  ASSERT_TRUE(waitUntil([] { return !world().isPlaying(); }, 3));
  EXPECT_TRUE(shows("game102_hero_2"));
  EXPECT_THAT(takeEffects(), ElementsAre("ef_delbody.mp3", "ef_gohome.mp3"));
  // The two waits add up: the panel has to come between 1.6 and 2.8 seconds after play has ended.
  EXPECT_FALSE(awaitResult(1.6));
  EXPECT_TRUE(awaitResult(1.2));
  EXPECT_FALSE(shows("game102_hero"));
  EXPECT_EQ(settings().getInt("finishGateId_game102"), 1);
}

TEST_F(RemoveBlocks, TheRestartButtonBringsTheBlocksBack) {
  open(GameSence102::createScene(2));
  tapPicture("game102_delbox");
  EXPECT_EQ(pictures("game102_delbox").size(), 2u);
  goThrough("btn_retry");
  EXPECT_EQ(pictures("game102_delbox").size(), 3u);
}

}  // namespace
}  // namespace park
