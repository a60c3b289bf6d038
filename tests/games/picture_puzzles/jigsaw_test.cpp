/*
 * Plays the jigsaws by dragging pieces to their places. For the pictures cut into a grid, the
 * fixture keeps the pieces in picture order together with the box of the guide, and from these
 * works out where each piece belongs; both must be filled before anything is carried. The shaped
 * pictures have no such grid, and their pieces are matched to outlines by name.
 */
#include "cut_pictures.h"
#include "games/picture_puzzles/jigsaw/card_jigsaw_scene.h"
#include "games/picture_puzzles/jigsaw/framed_jigsaw_scene.h"
#include "games/picture_puzzles/jigsaw/shaped_jigsaw_scene.h"

namespace park {
namespace {

class JigsawPlay : public GameTest {
 protected:
  void openGrid(ScenePtr jigsaw, std::string_view picture, std::string_view guide) {
    open(std::move(jigsaw));
    // Piece 0 is the top left one. The pointers lead to sprites of the open scene, so they have to
    // be gathered again whenever another scene is opened.
    pieces_ = inPictureOrder(pictures(picture));
    guide_ = boxOf(guide);
  }
  void openFourSquares() {
    openGrid(GameSence510::createScene(1, 4, true), "game510_obj_1.jpg", "game510_objbg_1.jpg");
  }

  Vec2 home(int piece) const { return rightPlace(*pieces_[piece], guide_); }
  void carry(int piece, Vec2 target) { drag(pieces_[piece]->position(), target); }
  void solve() {
    for (int piece = 0; piece < std::ssize(pieces_); ++piece) carry(piece, home(piece));
  }

  std::vector<const Sprite*> pieces_;
  Rect guide_;
};

TEST_F(JigsawPlay, APieceSnapsOnlyNearItsOwnHomeAndThenStays) {
  openFourSquares();
  // Another piece's home, and then 21 to the side and 21 below its own: one more than the reach of
  // 20.
  for (const Vec2 miss : {home(1), home(0) + Vec2{21, 0}, home(0) + Vec2{0, -21}}) {
    carry(0, miss);
    wait(1);
    EXPECT_EQ(pieces_[0]->position(), miss);
    EXPECT_THAT(takeEffects(), ElementsAre("ef_btn.mp3"));
  }

  // About 28 away in a straight line and still near enough, because the reach of 20 holds for each
  // axis by itself.
  carry(0, home(0) + Vec2{20, -20});
  // The piece is home by now, so this drag must neither move it nor make a sound.
  carry(0, kViewCentre);
  wait(1);
  EXPECT_THAT(takeEffects(), ElementsAre("ef_btn.mp3", "game510_right.mp3"));
  EXPECT_EQ(pieces_[0]->position(), home(0));
}

TEST_F(JigsawPlay, TheLowestPieceUnderTheFingerJumpsToItEvenWhenCovered) {
  openFourSquares();
  const Vec2 pile{300, 400};
  carry(0, pile);
  carry(3, pile);
  // The finger comes down 40 off the middle in both directions. The piece takes its middle to the
  // finger; had it kept the distance, it would end at (60, 360).
  drag(pile + Vec2{40, 40}, {100, 400});
  EXPECT_EQ(pieces_[0]->position(), Vec2(100, 400));
  EXPECT_EQ(pieces_[3]->position(), pile);
}

TEST_F(JigsawPlay, ASecondFingerNeitherTakesNorDropsThePiece) {
  openFourSquares();
  const Vec2 other = pieces_[1]->position();
  down(pieces_[0]->position(), 0);
  down(other, 1);
  move(kViewCentre, 1);
  up(kViewCentre, 1);
  move(home(0), 0);
  up(home(0), 0);
  EXPECT_EQ(pieces_[1]->position(), other);
  EXPECT_THAT(takeEffects(), ElementsAre("ef_btn.mp3", "game510_right.mp3"));
}

TEST_F(JigsawPlay, TheFramedPictureFinishesOnceAndThenOffersItsNeighbours) {
  openGrid(GameSence510::createScene(80, 16, true), "game510_obj_80.jpg", "game510_objbg_80.jpg");
  tap(percent(10, 40));
  solve();
  // Clears the sounds of the single pieces, so that the list below holds just those of the finish,
  // once each.
  takeEffects();
  EXPECT_FALSE(shows("tumblekin_btn_next"));
  wait(10);
  EXPECT_THAT(takeEffects(), ElementsAre("game510_finish.mp3", "game510_nizhenbang.mp3"));
  // The sixteen pieces have given way to one whole picture.
  EXPECT_EQ(pictures("game510_obj_80.jpg").size(), 1u);
  EXPECT_NEAR(placeOf("game510_obj_80.jpg").x, 400, 0.01);

  goThrough("tumblekin_btn_next");
  EXPECT_EQ(pictures("game510_obj_1.jpg").size(), 16u);
}

TEST_F(JigsawPlay, TheCardsCanBeLeafedThroughAtAnyTimeAndLeadBackToTheirPage) {
  open(GameSence405::createScene(1, 9, true));
  goThrough("game405_game_btn_prev");
  // The button has opened another picture, so pieces and guide are gathered anew. Before picture 1
  // comes 48, the last.
  pieces_ = inPictureOrder(pictures("game405_obj_48.png"));
  guide_ = boxOf("game405_objbg_48.png");
  ASSERT_EQ(pieces_.size(), 9u);
  solve();
  wait(4);
  EXPECT_THAT(takeEffects(), Contains("game405_nizhenbang.mp3"));

  tapPicture("btn_fallback2");
  EXPECT_EQ(scene(), "Game405GateSence");
  EXPECT_EQ(settings().getInt("pageNo_game405"), 6);
}

TEST_F(JigsawPlay, EveryShapedPictureIsFinishedByLayingItsPiecesOnTheirOutlines) {
  for (int id = 1; id <= 8; ++id) {
    SCOPED_TRACE(id);
    open(GameSence201::createScene(id, 4, true));
    for (int piece = 1; piece <= 4; ++piece) {
      const std::string name = concat(id, "_", piece);
      // Piece and outline share the ending of their names: for picture 3, piece 2 goes from
      // game201_objmove_3_2 to game201_objbg_3_2.
      drag(placeOf("game201_objmove_" + name), placeOf("game201_objbg_" + name));
    }
    wait(4);
    EXPECT_FALSE(shows("game201_objmove_"));
    EXPECT_NEAR(placeOf(concat("game201_obj", id, ".png")).x, 400, 0.01);
  }
}

}  // namespace
}  // namespace park
