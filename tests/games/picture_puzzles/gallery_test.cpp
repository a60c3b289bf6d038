/*
 * Checks the pages of pictures from which three kinds of jigsaw are opened. Swipes and buttons
 * turn the pages, the page number is kept in the settings, and a tap on a picture leads either to
 * a dialog or straight into the game. Two of the galleries take a page number from outside, which
 * the tests also set beyond both ends.
 */
#include "engine/audio.h"
#include "games/picture_puzzles/jigsaw/card_jigsaw_scene.h"
#include "games/picture_puzzles/jigsaw/framed_jigsaw_scene.h"
#include "games/picture_puzzles/jigsaw/shaped_jigsaw_scene.h"
#include "support/game_test.h"

namespace park {
namespace {

class JigsawGallery : public GameTest {
 protected:
  /// Starts on the first picture.
  void swipe(float distance) {
    // This point lies on a picture, so a drag too short to turn the page counts as a tap on that
    // picture.
    const Vec2 start = percent(13, 60);
    drag(start, start + Vec2{distance, 0});
    settle();
  }
};

TEST_F(JigsawGallery, PagesWrapRoundAndAreStoredWhileTheMusicGoesOn) {
  open(Game510GateSence::createScene(1, true));
  EXPECT_EQ(music(), "bgmusic_game510_gate.mp3");
  // Other music is put on so that a page turn which started the gallery's own again would be
  // noticed.
  audio().loopMusic("bgmusic_menu.mp3");

  // A drag of 21 to the right turns back from page 1 to page 10, the last; below, one of 20 does
  // not turn.
  swipe(21);
  EXPECT_TRUE(shows("game510_obj_80.jpg"));
  EXPECT_EQ(settings().getInt("pageNo_game510"), 10);
  EXPECT_EQ(placeOf("ball_selected2"), percent(68, 10));

  goThrough("tumblekin_btn_next");
  EXPECT_TRUE(shows("game510_obj_1.jpg"));
  EXPECT_EQ(music(), "bgmusic_menu.mp3");

  swipe(20);
  EXPECT_TRUE(shows("game510_gate_dialogbg")) << "so short a swipe is a tap";
}

TEST_F(JigsawGallery, APageThatIsNotThereBecomesTheNearest) {
  open(Game405GateSence::createScene(99, true));
  EXPECT_TRUE(shows("game405_obj_48.png"));
  open(Game405GateSence::createScene(-3, true));
  EXPECT_EQ(settings().getInt("pageNo_game405"), 1);
}

TEST_F(JigsawGallery, TheDialogBlocksThePageAndOpensThePictureLastTapped) {
  open(Game510GateSence::createScene(3, true));
  tapPicture("game510_obj_17.jpg");
  // With the dialog open, neither this swipe nor the page's back button may have an effect: the
  // dialog's own button still works afterwards.
  swipe(-100);
  tapPicture("btn_fallback2");
  EXPECT_EQ(scene(), "Game510GateSence");
  EXPECT_EQ(settings().getInt("pageNo_game510"), 3);

  tapPicture("game510_gate_btn4");
  EXPECT_FALSE(shows("game510_gate_dialogbg")) << "the picture under the button must not reopen it";
  tapPicture("game510_obj_24.jpg");
  goThrough("game510_gate_btn3");
  EXPECT_EQ(scene(), "GameSence510");
  EXPECT_EQ(pictures("game510_obj_24.jpg").size(), 16u);
}

TEST_F(JigsawGallery, TheBackKeyLeavesEvenFromTheDialog) {
  open(Game405GateSence::createScene(1, true));
  tapPicture("game405_obj_1.png");
  back();
  EXPECT_EQ(scene(), "GateSence");
}

TEST_F(JigsawGallery, TheShapedPicturesDoNotWrapAndOpenAtOnce) {
  open(Game201GateSence::createScene(1, true));
  EXPECT_FALSE(shows("game201_btn_prev"));
  swipe(50);
  tap(percent(10, 10));
  EXPECT_THAT(takeEffects(), ElementsAre("ef_wrong.mp3"));

  swipe(-50);
  EXPECT_FALSE(shows("game201_btn_next"));
  goThrough("game201_obj6.png");
  EXPECT_EQ(pictures("game201_objmove_6_").size(), 4u);
}

}  // namespace
}  // namespace park
