/*
 * Takes the memory quiz from the picture through three questions to the review and its result. The
 * helpers skip the look at the picture and pick right or wrong answers from the game's texts.
 * Progress is written only when the review is over, so the tests check settings after waiting it
 * out, or after leaving early.
 */
#include "games/learning/memory_quiz/memory_quiz_scene.h"
#include "support/game_test.h"

namespace park {
namespace {

class PictureMemory : public GameTest {
 protected:
  /// Skips the look phase and answers the first `rightAnswers` questions rightly, the others wrongly.
  void answer(int gate, int rightAnswers) {
    tapPicture("game304_button_timeup");
    for (int n = 1; n <= 3; ++n) {
      EXPECT_THAT(labels(), Contains(texts().get(concat("game304_ask_", gate, "_", n))));
      // The texts count answers from 1, the letters here from 0. A wrong answer is the next
      // letter, with d going round to a: (3 + 1) % 4 = 0.
      const int right = texts().getInt(concat("game304_right_", gate, "_", n)) - 1;
      tapPicture(concat("game304_bganswer_", "abcd"[n <= rightAnswers ? right : (right + 1) % 4], ".png"));
    }
  }

  void play(int gate, int rightAnswers) {
    open(GameSence304::createScene(gate));
    answer(gate, rightAnswers);
    wait(4.6);
  }
};

TEST_F(PictureMemory, ThePictureGivesWayToTheQuestionsAfterThirtySeconds) {
  open(GameSence304::createScene(1));
  wait(29.5);
  EXPECT_TRUE(shows("game304_1.jpg"));
  wait(5);
  EXPECT_FALSE(shows("game304_1.jpg"));
  EXPECT_TRUE(shows("game304_bganswer_ask"));
  EXPECT_EQ(takeEffects(), std::vector<std::string>(6, "ef_clock2.mp3"));
}

TEST_F(PictureMemory, AGateIsPlayedFromTheGridAndShowsItsStarsThere) {
  // With 15 gates finished, gate 16 is the open one, and two right answers raise the 20 points to
  // 22.
  settings().setInt("finishGateId_game304", 15);
  settings().setInt("game304_point", 20);
  open(Game304GateSence::createScene(2, true));
  goThrough("game304_gate_open");
  answer(16, 2);
  // Drops what has sounded up to the last answer, so the list below covers just the rest of the
  // review.
  takeEffects();

  tap(kBackButtonPlace);  // It is dead during the review.
  wait(4.6);
  EXPECT_THAT(takeEffects(),
              ElementsAre("game304_answer_right.mp3", "game304_answer_wrong.mp3", "game304_star.mp3"));
  EXPECT_TRUE(shows("game304_16.jpg"));
  EXPECT_EQ(settings().getInt("game304_point"), 22);

  goThrough("game304_resultbtn_back");
  EXPECT_THAT(labels(), ElementsAre("16", "17"));
  EXPECT_EQ(placeOf("game304_gate_open2"), percent(20, 70));
}

TEST_F(PictureMemory, OnlyTheFirstCompletionIsSaved) {
  // A gate counts as finished even with no right answer, and the better second round then changes
  // neither stars nor points.
  play(1, 0);
  EXPECT_EQ(settings().getInt("finishGateId_game304"), 1);
  play(1, 3);
  // The default of -1 tells a saved 0 from a value that was never written.
  EXPECT_EQ(settings().getInt("game304_gate_star_1", -1), 0);
  EXPECT_EQ(settings().getInt("game304_point", -1), 0);
}

TEST_F(PictureMemory, LeavingDuringTheReviewSavesNothing) {
  open(GameSence304::createScene(1));
  answer(1, 3);
  // The review needs up to 4.6 s, so this leaves before the result; the wait after back() would
  // reveal a late save.
  wait(4);
  back();
  wait(2);
  EXPECT_EQ(scene(), "Game304GateSence");
  EXPECT_EQ(settings().getInt("finishGateId_game304"), 0);
}

TEST_F(PictureMemory, TheLastGateHasNoNextButton) {
  play(44, 3);
  // Gate 45 is reached through the result of gate 44, which proves that the button exists until
  // the last gate.
  goThrough("game304_resultbtn_next");
  answer(45, 3);
  wait(4.6);
  EXPECT_EQ(placeOf("game304_resultbtn_back").x, 600);
  EXPECT_FALSE(shows("game304_resultbtn_next"));
}

}  // namespace
}  // namespace park
