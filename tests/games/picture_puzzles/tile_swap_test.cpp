/*
 * Plays the tile game, in which a cut picture is put right by swapping two tiles at a time against
 * a clock. The fixture deals a gate and keeps its tiles in picture order, and solve then taps each
 * wrong tile and its right place, timing the last swap by the clock. The tests use this to win, to
 * finish just too late, and to measure where board and verdict lie.
 */
#include "cut_pictures.h"
#include "games/picture_puzzles/tile_swap/tile_swap_scene.h"

namespace park {
namespace {

class TileSwap : public GameTest {
 protected:
  void deal(int gate) {
    open(GameSence513::createScene(gate));
    // The start button cuts short the time for looking at the picture, after which the tiles are
    // on the board.
    tapPicture("game513_game_start");
    tiles_ = inPictureOrder(pictures(concat("game513_", gate, ".jpg")));
    takeEffects();
  }

  /// Returns as the last swap begins, half a second after the clock has shown `secondsLeft`.
  void solve(int secondsLeft) {
    const Rect board = boxOf("game513_picbg.png");
    // A tile is astray when its box does not cover its right place, so small rounding errors do no
    // harm.
    const auto isAstray = [&](const Sprite* tile) { return !tile->contains(rightPlace(*tile, board)); };
    for (const Sprite* tile : tiles_) {
      if (!isAstray(tile)) continue;
      // With just two tiles astray, each lies in the other's place, and one swap puts both right.
      const bool last = std::ranges::count_if(tiles_, isAstray) == 2;
      if (last) {
        ASSERT_TRUE(waitUntil([&] { return labels().at(1) == int2str(secondsLeft); }, 600));
        wait(0.5);
      }
      tap(tile->position());
      tap(rightPlace(*tile, board));
      if (last) return;
      // Taps are refused while a swap is under way, so the next pair has to wait for it to end.
      wait(1);
    }
  }

  std::vector<const Sprite*> tiles_;
};

TEST_F(TileSwap, TheTilesAreDealtAfterHalfAMinuteOfLooking) {
  open(Game513GateSence::createScene(1, true));
  tapPicture("game513_gate_open");
  wait(29.5);
  EXPECT_EQ(pictures("game513_1.jpg").size(), 1u);
  // The two waits put the dealing between 29.5 and 30.5 seconds after the gate is opened.
  wait(1);
  EXPECT_EQ(pictures("game513_1.jpg").size(), 24u);
  EXPECT_EQ(std::ranges::count(takeEffects(), "ef_clock2.mp3"), 10);
  EXPECT_THAT(labels(), ElementsAre("1", "600"));
  wait(2);
  EXPECT_THAT(labels(), ElementsAre("1", "598"));
}

TEST_F(TileSwap, ASecondTapCancelsAndASwapRefusesFurtherTaps) {
  deal(1);
  const Vec2 first = tiles_[0]->position();
  const Vec2 second = tiles_[1]->position();
  tap(first);
  // This tap drops the choice, so the two taps that follow choose a new pair and swap it.
  tap(first);
  EXPECT_TRUE(tiles_[0]->isVisible());

  tap(second);
  tap(first);
  takeEffects();
  tap(tiles_[2]->position());
  EXPECT_THAT(takeEffects(), ElementsAre("ef_gamebtn.mp3", "ef_wrong.mp3"));
  wait(1);
  EXPECT_EQ(tiles_[0]->position(), second);
  EXPECT_EQ(tiles_[1]->position(), first);
}

TEST_F(TileSwap, AWinIsStoredAtOnceAndLeadsToTheNextGate) {
  deal(3);
  solve(500);
  // A second after the last swap began the win is already stored, though the panel is yet to come.
  wait(1);
  EXPECT_THAT(takeEffects(), Contains("ef_win.mp3"));
  ASSERT_FALSE(shows("resultbg_2"));
  EXPECT_EQ(settings().getInt("finishGateId_game513"), 3);

  wait(1);
  EXPECT_THAT(drawnAfter("resultbg_2"), Contains("game513_3.jpg"))
      << "the whole picture lies above the shade";
  EXPECT_THAT(drawnAfter("resultbg_2"), Contains("game513_game_result_won.png"));
  EXPECT_FALSE(shows("game513_game_result_lost"));
  goThrough("game513_game_result_next");
  EXPECT_TRUE(shows("game513_4.jpg"));
}

TEST_F(TileSwap, APictureCompletedAfterTheTimeIsUpDoesNotWin) {
  deal(1);
  // The last swap begins half a second after the clock has shown 1, so the time runs out before
  // the picture is complete.
  solve(1);
  wait(2);
  EXPECT_THAT(takeEffects(), Contains("result_fail.mp3"));
  EXPECT_EQ(settings().getInt("finishGateId_game513"), 0);
  EXPECT_FALSE(shows("game513_game_result_next"));
  // The clock bar and the hint stay in view under the shade, and so does the back button, which no longer
  // answers; the result buttons, the finished picture and the words that say it was not finished in time lie
  // above it.
  for (const char* under :
       {"game513_game_progessbg", "game513_game_progess.png", "game513_game_tip2", "btn_fallback"}) {
    EXPECT_TRUE(shows(under)) << under;
  }
  EXPECT_THAT(drawnAfter("resultbg_2"),
              ElementsAre("game513_game_result_back.png", "game513_game_result_refresh.png",
                          "game513_picbgback.png", "game513_1.jpg", "game513_game_result_lost.png"));
  EXPECT_FALSE(shows("game513_game_result_won"));
  tap(kBackButtonPlace);
  EXPECT_THAT(takeEffects(), IsEmpty());
  tapPicture("game513_game_result_back");
  EXPECT_EQ(scene(), "Game513GateSence");
}

TEST_F(TileSwap, BoardFrameAndVerdictKeepInsideTheViewAndApart) {
  const auto inside = [](const Rect& box) {
    // For an upright box, two opposite corners inside the view are enough.
    return kView.contains(box.origin()) && kView.contains({box.right(), box.top()});
  };
  deal(1);
  EXPECT_TRUE(inside(boxOf("game513_picbgback"))) << boxOf("game513_picbgback");
  EXPECT_TRUE(inside(boxOf("game513_picbg"))) << boxOf("game513_picbg");
  solve(1);
  wait(2);
  const Rect verdict = boxOf("game513_game_result_lost");
  EXPECT_TRUE(inside(verdict)) << verdict;
  // As y is the lower edge of a box, the verdict has to begin at or above the top of the frame.
  EXPECT_GE(verdict.y, boxOf("game513_picbgback").top()) << "it covers the picture";
}

}  // namespace
}  // namespace park
