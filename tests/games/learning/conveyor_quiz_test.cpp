/*
 * Answers the quiz by looking up each question's parts in the game's texts and tapping the tiles
 * that carry them. A gate is started past its intro and the arrival of its tiles, and each answer
 * waits for the verdict and the next belt, so the helpers leave the game ready for the next tap.
 * The waits therefore have to match the scene's own timing.
 */
#include "games/learning/conveyor_quiz/conveyor_quiz_scene.h"
#include "support/game_test.h"

namespace park {
namespace {

constexpr double kIntroSeconds = 5.2;
constexpr double kBeltSeconds = 2.1;
constexpr double kVerdictSeconds = 1.5;

class ConveyorQuiz : public GameTest {
 protected:
  void start(int gate) {
    open(GameSence408::createScene(gate));
    wait(kIntroSeconds + kBeltSeconds);
    takeEffects();
  }

  static std::string part(int question, int k) {
    return texts().get(concat("game408_af_", question, "_", k));
  }

  /// Taps the tile with this text or, with `matching` false, some other one.
  void tapTile(const std::string& text, bool matching = true) {
    for (const ShownNode& shown : nodes()) {
      // Tiles on the belt lie below 50; those already put into a slot are higher up and must not
      // be tapped again.
      const bool onBelt = shown.box.centre().y < 50;
      if (onBelt && shown.text && (*shown.text == text) == matching) return tap(shown.box.centre());
    }
    FAIL() << "no tile for " << text;
  }

  // A question may need several parts, tapped in order; a wrong answer fills as many slots with
  // other tiles.
  void answer(int question, bool right) {
    for (int k = 1; k <= texts().getInt(concat("game408_an_", question)); ++k)
      tapTile(part(question, k), right);
    wait(kVerdictSeconds + kBeltSeconds);
  }

  void playGate(int gate, int rightAnswers) {
    start(gate);
    // Questions are numbered on through the gates, 30 to each: gate 2 begins with (2 - 1) * 30 + 1
    // = 31.
    for (int k = 1; k <= 30; ++k) answer((gate - 1) * 30 + k, k <= rightAnswers);
  }
};

TEST_F(ConveyorQuiz, ExactlyTheTargetPassesAndOpensTheNextGate) {
  // Gate 1 asks for 2 * 1 + 12 = 14 right answers, so 13 is the closest failure.
  playGate(1, 13);
  EXPECT_TRUE(shows("game408_result_fail"));
  EXPECT_FALSE(shows("game408_btn_start"));
  EXPECT_EQ(settings().getInt("finishGateId_game408"), 0);
  tapPicture("game408_btn_retry");
  EXPECT_TRUE(shows("game408_start_game_1"));

  playGate(1, 14);
  goThrough("game408_btn_start");
  EXPECT_TRUE(shows("game408_start_game_2"));
  goBack();
  EXPECT_TRUE(shows("game408_gateicon_close_3"));
  tapPicture("game408_gateicon_2");
  EXPECT_EQ(scene(), "GameSence408");
}

TEST_F(ConveyorQuiz, EveryQuestionCanBeAnswered) {
  for (int gate = 1; gate <= GameSence408::kGates; ++gate) {
    playGate(gate, 30);
    EXPECT_THAT(labels(), Contains(concat("30 / ", 2 * gate + 12)));
    EXPECT_EQ(pictures("game408_select_font_bg").size(), gate + 6);
  }
  EXPECT_TRUE(shows("game408_result_finish"));
  EXPECT_FALSE(shows("game408_btn_start"));
}

TEST_F(ConveyorQuiz, TilesFillTheLowestEmptySlotAndOrderMatters) {
  constexpr int kTwoParts = 211;
  // Question 211 is the first of gate 8, as 7 * 30 + 1 = 211.
  start(8);
  const Vec2 firstSlot = percent(38, 35);
  tap(firstSlot);
  EXPECT_THAT(takeEffects(), ElementsAre("game408_wrong.mp3"));

  tapTile(part(kTwoParts, 1));
  // Tapping a filled slot empties it, so part 2 lands in the first slot and part 1 in the second:
  // the right tiles in the wrong order.
  tap(firstSlot);
  tapTile(part(kTwoParts, 2));
  tapTile(part(kTwoParts, 1));
  EXPECT_EQ(takeEffects().back(), "game408_answer_wrong.mp3");

  tap(firstSlot);  // The answer has been given.
  EXPECT_THAT(takeEffects(), IsEmpty());
}

TEST_F(ConveyorQuiz, TilesTakeNoTapsWhileTheyTravel) {
  open(GameSence408::createScene(1));
  // The belt needs 2.1 s, so after 1.5 s the tiles are visible but still moving.
  wait(kIntroSeconds + 1.5);
  takeEffects();
  tapPicture("game408_select_font_bg");
  EXPECT_THAT(takeEffects(), IsEmpty());
}

TEST_F(ConveyorQuiz, AQuestionTimesOutAfterThirtySeconds) {
  start(1);
  // The time counts from the belt's stop, which is where start() leaves off.
  wait(29);
  EXPECT_THAT(labels(), Contains("1 / 30"));
  wait(1);
  EXPECT_THAT(labels(), testing::IsSupersetOf({"2 / 30", "0 / 14", "30"}));
  std::vector<std::string> expected(6, "game408_ticking_clock.mp3");
  expected.push_back("game408_change.mp3");
  EXPECT_EQ(takeEffects(), expected);
}

}  // namespace
}  // namespace park
