/*
 * Tests the game in which four pieces are carried onto their shadows, after which the next level
 * follows by itself. Shadow places are read from the running scene, because they change from one
 * opening to the next. The tests cover the chain of levels, the judging of drops and leaving
 * before the advance.
 */
#include "dragging_test.h"
#include "games/matching/shadow_pieces/shadow_pieces_scene.h"

namespace park {
namespace {

class ShadowPieces : public DraggingTest {
 protected:
  static std::string piece(int level, int number) { return concat("game512_objmove_", level, "_", number); }
  Vec2 shadowPlace(int level, int number) const {
    return placeOf(concat("game512_objbg_", level, "_", number));
  }

  void placeAll(int level) {
    for (int number = 1; number <= 4; ++number) carry(piece(level, number), shadowPlace(level, number));
  }
};

TEST_F(ShadowPieces, EachLevelIsPraisedAndLeadsToTheNext) {
  open(Game512GateSence::createScene(1, true));
  tap(boxOfText("1").centre());
  for (int level = 1; level <= 16; ++level) {
    settle();
    ASSERT_THAT(labels(), ElementsAre(int2str(level)));
    placeAll(level);
    // Placed pieces are gone, so a piece on show again means that the next level has been opened.
    ASSERT_TRUE(waitUntil([&] { return shows("game512_objmove"); }, 1.6));
    EXPECT_THAT(takeEffects().back(), MatchesRegex("game512_right[1-8].mp3"));
  }
  EXPECT_THAT(labels(), ElementsAre("1"));
}

TEST_F(ShadowPieces, AWrongDropStaysAndOneOnTwoShadowsIsStillPlaced) {
  // Reopened until shadows 1 and 3 are 160 apart, so that a piece dropped midway between them
  // touches both.
  open(GameSence512::createScene(1));
  while ((shadowPlace(1, 1) - shadowPlace(1, 3)).length() != 160) open(GameSence512::createScene(1));

  carry(piece(1, 3), shadowPlace(1, 1));
  EXPECT_EQ(placeOf(piece(1, 3)), shadowPlace(1, 1));
  takeEffects();

  carry(piece(1, 3), (shadowPlace(1, 1) + shadowPlace(1, 3)) / 2);
  // The piece is tried on shadow 1 first, which is wrong, and then on shadow 3, which takes it.
  EXPECT_THAT(takeEffects(), ElementsAre("game512_objmove_1_3.mp3", MatchesRegex("game512_wrong[1-4].mp3"),
                                         "game512_right.mp3"));
  // Four pieces and four shadows make 8 pictures, and the placed piece and its shadow are gone.
  EXPECT_THAT(pictures("game512_obj"), SizeIs(6));
}

TEST_F(ShadowPieces, QuickPlacementsLeaveNoPuffBehind) {
  open(GameSence512::createScene(2));
  carry(piece(2, 1), shadowPlace(2, 1));
  carry(piece(2, 2), shadowPlace(2, 2));
  EXPECT_THAT(pictures("o"), SizeIs(2));
  wait(0.5);
  EXPECT_THAT(pictures("o"), IsEmpty());
}

TEST_F(ShadowPieces, LeavingAFinishedLevelCancelsTheAdvance) {
  open(GameSence512::createScene(9));
  placeAll(9);
  // Late enough for the level to be finished, but before the advance, which would otherwise open
  // another level during the wait below.
  wait(0.9);
  back();
  wait(3);
  EXPECT_EQ(scene(), "Game512GateSence");
  EXPECT_EQ(labels().front(), "9");

  open(GameSence512::createScene(1));
  placeAll(1);
  wait(0.9);
  tapPicture("tumblekin_btn_prev");
  wait(3);
  EXPECT_THAT(labels(), ElementsAre("16"));
}

}  // namespace
}  // namespace park
