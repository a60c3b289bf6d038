/*
 * Plays the pinyin lessons through touches and follows them by the name of the clip that is
 * playing. A lesson is opened by type, number and whether it plays by itself; its clips carry
 * "ym", "sm" or "zt" for types 1, 2 and 3. The tests walk from the chooser to a lesson and back,
 * then check auto-play, pausing, tapping and the list of written pages.
 */
#include <cstring>

#include "writing/pinyin/pinyin_lesson_scene.h"
#include "writing/pinyin/pinyin_page_scenes.h"
#include "writing/pinyin/pinyin_table_scenes.h"
#include "writing_test.h"

namespace park {
namespace {

class Pinyin : public WritingTest {
 protected:
  /// The next clips that the auto-play starts, without their common "game404_" and ".mp3".
  std::vector<std::string> listen(int count) {
    std::vector<std::string> clips;
    // Waiting for silence first skips a clip that is already playing and tells two runs of the
    // same clip apart. A timeout ends the list early, so an empty result from listen(1) means that
    // no new clip began.
    while (std::ssize(clips) < count && waitUntil([this] { return music().empty(); }, 10) &&
           waitUntil([this] { return !music().empty(); }, 3)) {
      clips.push_back(std::filesystem::path(music().substr(std::strlen("game404_"))).stem());
    }
    return clips;
  }

  // Found by place, since the button's picture changes between play and pause.
  void tapPlayButton() { tap(percent(26, 9)); }
};

TEST_F(Pinyin, TheChooserAndTheTableLeadToALessonAndBack) {
  open(Game404GateSence::createScene(1));
  EXPECT_EQ(music(), "bgmusic_game404_gate.mp3");
  drag(percent(32, 40), percent(52, 40));
  EXPECT_THAT(takeEffects(), ElementsAre("ef_wrong.mp3"));

  goThrough("game404_gate2");
  EXPECT_EQ(music(), "");
  EXPECT_THAT(pictures("game404_sm"), testing::SizeIs(23));
  tap(percent(14, 19));
  EXPECT_THAT(labels(), ElementsAre(texts().get("game404_type_2") + " 17"));
  EXPECT_THAT(listen(4), ElementsAre("sm17_1", "sm17_ci", "sm17_desc", "sm18_1"));

  settle();
  // Each step back must reach the scene named here, from the table out to the gate.
  for (const std::string_view above : {"GameSence404Table", "Game404GateSence", "GateSence"}) {
    goBack();
    EXPECT_EQ(scene(), above);
  }
}

TEST_F(Pinyin, AutoPlayGoesThroughEachLessonAndRoundTheEndOfItsType) {
  open(GameSence404::createScene(1, 24, true));
  EXPECT_THAT(listen(8),
              ElementsAre("ym24_1", "ym24_1", "ym24_2", "ym24_3", "ym24_4", "ym24_ci", "ym24_desc", "ym1_1"));
  // 16 is the last lesson of type 3, so auto-play goes on with 1, and the previous button then
  // leads from 1 back to 16.
  open(GameSence404::createScene(3, 16, true));
  EXPECT_THAT(listen(2), ElementsAre("zt16_1", "zt1_1"));

  settle();
  tapPicture("gamestudy_btn_prev");
  EXPECT_THAT(listen(1), ElementsAre("zt16_1"));
}

TEST_F(Pinyin, ResumingRepeatsTheClipThatThePauseCutOff) {
  open(GameSence404::createScene(2, 1, true));
  for (const std::string clip : {"sm1_1", "sm1_ci", "sm1_desc"}) {
    EXPECT_THAT(listen(1), ElementsAre(clip));
    tapPlayButton();
    EXPECT_EQ(music(), "");
    // Shows that the pause lasts: no clip starts by itself before the second tap.
    EXPECT_THAT(listen(1), IsEmpty());
    tapPlayButton();
    EXPECT_THAT(listen(1), ElementsAre(clip));
  }
  EXPECT_THAT(listen(1), ElementsAre("sm2_1"));
}

TEST_F(Pinyin, ATapStopsTheAutoPlayWhichThenGoesOnFromThere) {
  open(GameSence404::createScene(1, 3, true));
  const Rect restingLetter = boxOf("game404_ym3.jpg");
  // Long enough for auto-play to be enlarging the letter, which the tap must put back to its
  // resting size at once.
  wait(1.4);
  EXPECT_GT(boxOf("game404_ym3.jpg").width, restingLetter.width);

  tapPicture("game404_ym3_4.png");
  EXPECT_EQ(music(), "game404_ym3_4.mp3");
  EXPECT_EQ(boxOf("game404_ym3.jpg"), restingLetter);
  EXPECT_THAT(takeEffects(), IsEmpty());
  EXPECT_THAT(listen(1), IsEmpty());

  tapPicture("gamestudy_btn_play");
  EXPECT_TRUE(shows("gamestudy_btn_pause"));
  // Resumes with the tapped clip, not with the lesson's first.
  EXPECT_THAT(listen(2), ElementsAre("ym3_4", "ym3_ci"));
}

TEST_F(Pinyin, PagesOfAllTypesShareOneListWhichLeadsBackToASilentLesson) {
  withRecords([](SqliteManager& records) {
    records.createTable_font_game404();
    // No lesson has type 7, so this row stands for one that the list must show without a clip to
    // play.
    records.insertTable_font_game404(7, 1, "of no type", "");
  });
  open(GameSence404Write::createScene(3, 2));
  writePage(404);
  open(GameSence404::createScene(1, 6, true));
  goThrough("game404_game_btn_write");
  writePage(404);

  ASSERT_EQ(scene(), "GameSence404Record");
  // The page of ym6 was written last and lies further left: newer pages come first.
  EXPECT_LT(boxOf("game404_ym6.jpg").x, boxOf("game404_zt2.jpg").x);
  tapPicture("game404_zt2.jpg");
  EXPECT_EQ(music(), "game404_zt2_1.mp3");
  tap(boxOfText("of no type").centre());
  EXPECT_EQ(music(), "");

  goBack();
  EXPECT_TRUE(shows("game404_ym6.jpg"));
  // The lesson was opened with auto-play on, yet it must stay quiet after the return.
  EXPECT_THAT(listen(1), IsEmpty());
}

}  // namespace
}  // namespace park
