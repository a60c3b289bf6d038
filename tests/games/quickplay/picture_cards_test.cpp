/*
 * Follows the picture cards through their story of thirteen frames, their replay and the turning
 * of pages. Waits are matched to the frames: 3.1 seconds shows frame 7 and 6.2 seconds frame 13,
 * which fits half a second each. Cards form a ring from 1 to 55.
 */
#include "games/quickplay/picture_cards/picture_cards_scene.h"
#include "support/game_test.h"

namespace park {
namespace {

using PictureCards = GameTest;

TEST_F(PictureCards, EveryCardSpeaksAndPlaysItsThirteenFrames) {
  for (int id = 1; id <= GameSence581::kCards; ++id) {
    open(GameSence581::createScene(id, false));
    EXPECT_THAT(takeEffects(), ElementsAre(concat("game581_", id, "_name.mp3")));
    wait(6.5);
    const Rect picture = boxOf(concat("game581_", id, "_anim_13"));
    EXPECT_EQ(picture, boxOf(concat("game581_", id, "_stage")));
    EXPECT_FALSE(picture.intersects(boxOf(concat("game581_", id, "_name")))) << id;
  }
}

TEST_F(PictureCards, TheStoryCanBeReplayedOnlyOnceItHasEnded) {
  open(GameSence581::createScene(3, false));
  wait(3.1);
  // Drops the name spoken on opening, so the list below holds only the three taps: refused, name,
  // replay.
  takeEffects();
  tapPicture("game581_3_anim_7");
  tapPicture("game581_3_name");
  wait(3.5);
  tapPicture("game581_3_anim_13");
  EXPECT_THAT(takeEffects(), ElementsAre("ef_wrong.mp3", "game581_3_name.mp3", "ef_btn.mp3"));
  EXPECT_TRUE(shows("game581_3_anim_1.png"));
}

TEST_F(PictureCards, APageThatIsTurnedAwayKeepsItsOwnCard) {
  open(GameSence581::createScene(55, false));
  wait(6.2);
  // The node belongs to the page being turned away, so the pointer may be read only while that
  // page still exists. A longer wait below could outlive it.
  const auto* const oldPicture = static_cast<const Sprite*>(pictures("game581_55_anim").front().node);
  tapPicture("tumblekin_btn_next");
  wait(0.6);
  EXPECT_EQ(oldPicture->picture(), "game581_55_anim_13.png");
  EXPECT_TRUE(shows("game581_1_name"));
}

TEST_F(PictureCards, TheListOpensACardAndReopensAtTheLastOneShown) {
  open(Game581GateSence::createScene(1));
  goThrough("game581_1_name");
  EXPECT_EQ(music(), "");
  goThrough("tumblekin_btn_prev");
  EXPECT_EQ(settings().getInt("itemId_game581"), 55);
  goBack();
  EXPECT_EQ(scene(), "Game581GateSence");
  EXPECT_TRUE(kView.contains(placeOf("game581_55_name")));
}

}  // namespace
}  // namespace park
