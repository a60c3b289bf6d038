/*
 * Checks when the gate pages of the tile and block games answer a finger: the tiles as it touches,
 * the blocks as it lifts.
 */
#include "games/picture_puzzles/block_shift/block_shift_scene.h"
#include "games/picture_puzzles/tile_swap/tile_swap_scene.h"
#include "support/game_test.h"

namespace park {
namespace {

using PictureGateGrids = GameTest;

TEST_F(PictureGateGrids, TheTilesOpenAsTheFingerTouchesAndLockWhatIsNotYetReached) {
  // With seven gates finished, the eighth is open and the ninth still locked.
  settings().setInt("finishGateId_game513", 7);
  open(Game513GateSence::createScene(1, true));
  EXPECT_THAT(labels(), ElementsAre("1", "2", "3", "4", "5", "6", "7", "8"));

  tap(percent(65, 42));
  EXPECT_THAT(takeEffects(), ElementsAre("ef_wrong.mp3"));
  down(percent(50, 42));
  move(percent(90, 90));
  settle();
  EXPECT_EQ(scene(), "GameSence513");
  EXPECT_TRUE(shows("game513_8.jpg"));
}

TEST_F(PictureGateGrids, TheBlocksOpenWhereTheTouchEndsAndRefuseASwipe) {
  open(Game514GateSence::createScene(1, true));
  const Vec2 first = percent(15, 64);
  drag(first, first + Vec2{21, 0});
  EXPECT_THAT(takeEffects(), ElementsAre("ef_wrong.mp3"));
  EXPECT_EQ(scene(), "Game514GateSence");

  // This drag is longer than the refused one, 30 against 21, but goes straight down and ends on
  // the gate, so it opens.
  drag(first + Vec2{0, 30}, first);
  settle();
  EXPECT_EQ(scene(), "GameSence514");
}

}  // namespace
}  // namespace park
