/*
 * Tests the bomb quiz, in which the wires of wrong answers are to be cut and the wire of the right
 * answer explodes. A run lives in four settings: the order of the questions, the number answered,
 * the lives and the best position. The fixture writes these, continues the run from the menu and
 * reads the state back from the settings and the labels. One test checks the time limits without a
 * scene.
 */
#include <map>
#include <set>

#include "games/matching/bomb_quiz/bomb_menu_scene.h"
#include "games/matching/bomb_quiz/bomb_quiz_scene.h"
#include "support/game_test.h"

namespace park {
namespace {

class BombQuiz : public GameTest {
 protected:
  /// Stores a run that asks the questions by their numbers.
  static void storeRun(int answered, int lives, int best) {
    // The order is the text "1,2,3" and so on, so question n stands at position n and the expected
    // texts are easy to name.
    std::string order = "1";
    for (int question = 2; question <= QuizRun::kQuestions; ++question) order += concat(",", question);
    settings().setString("game516_qidString", order);
    settings().setInt("finishGateId_game516", answered);
    settings().setInt("userLife_game516", lives);
    settings().setInt("userMaxSocre_game516", best);
  }

  /// The questions answered, the lives and the best position.
  static std::vector<int> stored() {
    return {settings().getInt("finishGateId_game516"), settings().getInt("userLife_game516"),
            settings().getInt("userMaxSocre_game516")};
  }

  void press(std::string_view button) { goThrough(button); }

  void continueRun() {
    open(Game516GateSence::createScene(1, true));
    press("game516_gate_btn2");
  }

  // The first label is the position, so the tip must be gone and a question on show; without
  // labels there is nothing to read.
  int position() const { return std::stoi(labels().front()); }
  std::string question() const {
    // Positions count from 1 and the pieces from 0. This relies on an intact order, so the test of
    // damaged orders names its questions itself.
    return split(settings().getString("game516_qidString"), ',')[position() - 1];
  }
  int rightWire() const { return texts().getInt("game516_right_" + question()); }
  void cut(int wire) { tapPicture(concat("game516_line_", wire)); }

  // Counts up from wire 1 and leaves out the right answer's wire: if that is wire 2, a count of 3
  // cuts wires 1, 3 and 4. Three such cuts solve a question.
  void cutWrongWires(int count) {
    for (int wire = 1; count > 0; ++wire) {
      if (wire == rightWire()) continue;
      cut(wire);
      --count;
    }
  }
};

TEST(QuizRun, TimeShrinksAlongTheRun) {
  // The pairs 10 and 11, 30 and 31, 75 and 76, 150 and 151, and 250 and 251 stand on both sides of
  // a step, so a limit moved by one position shows up.
  const std::map<int, int> seconds{{1, 60},  {10, 60},  {11, 55},  {30, 50},  {31, 45},  {75, 40},
                                   {76, 35}, {150, 30}, {151, 25}, {250, 20}, {251, 15}, {300, 15}};
  for (const auto& [position, expected] : seconds) EXPECT_EQ(QuizRun::calBelowTime(position), expected);
}

TEST_F(BombQuiz, TheTipHoldsTheFirstQuestionBack) {
  continueRun();
  // Longer than the 60 seconds of the first question, which must still be whole when the tip is
  // tapped away.
  wait(70);
  EXPECT_THAT(labels(), IsEmpty());
  tapPicture("game516_msg_tishi");
  EXPECT_THAT(labels(), Contains("60"));
  EXPECT_THAT(labels(), Contains(texts().get("game516_ask_" + question())));
}

TEST_F(BombQuiz, AWholeRunAsksEveryQuestionOnceAndPaysItsRewards) {
  storeRun(40, 1, 40);
  open(Game516GateSence::createScene(1, true));
  press("game516_gate_btn1");
  // A new run drops the answers and lives of the stored one but keeps the best position.
  EXPECT_THAT(stored(), ElementsAre(0, 5, 40));

  std::set<std::string> asked;
  int lives = 5;
  for (int answered = 1; answered < QuizRun::kQuestions; ++answered) {
    asked.insert(question());
    cutWrongWires(3);
    if (shows("game516_life_add")) ++lives;
    wait(1.5);
    // The best position stays at 40 until the run has passed it.
    ASSERT_THAT(stored(), ElementsAre(answered, lives, std::max(answered, 40)));
    ASSERT_EQ(labels().back(), int2str(lives));
    press("game516_resultbtn_next");
  }
  asked.insert(question());
  EXPECT_EQ(asked.size(), 300u);
  // The run starts with 5 lives and gains some at random, so between 40 and 90 are accepted, which
  // is about one reward in five questions.
  EXPECT_NEAR(lives, 65, 25);

  // Even an explosion at the last question finishes the run, as a life is left. The stored run is
  // then reset, with 300 as the best position.
  cut(rightWire());
  wait(1.5);
  EXPECT_TRUE(shows("game516_resultbg_finish"));
  EXPECT_THAT(stored(), ElementsAre(0, 5, 300));
  press("game516_resultbtn_back");
  EXPECT_EQ(scene(), "Game516GateSence");
}

TEST_F(BombQuiz, TheRightAnswersWireExplodesAndTheLastLifeEndsTheRun) {
  storeRun(118, 2, 150);
  continueRun();
  cutWrongWires(2);
  takeEffects();
  // Tapping a wire that is already cut must add nothing to the sounds checked below.
  tapPicture("game516_cutline");
  cut(rightWire());
  EXPECT_FALSE(shows("game516_boom") || shows("game516_answerbg"));
  wait(2);
  EXPECT_THAT(takeEffects(), ElementsAre("game516_wrong.mp3", "game516_boon.mp3", "game516_game_fail.mp3"));
  // A lost life still counts the question as answered: 118 becomes 119, and the run goes on at
  // position 120.
  EXPECT_THAT(stored(), ElementsAre(119, 1, 150));

  press("game516_resultbtn_next");
  cut(rightWire());
  wait(2);
  EXPECT_TRUE(shows("game516_resultbg_over"));
  // Position, lives and question come first, and then the result panel adds the position reached
  // and the best one.
  EXPECT_THAT(labels(), ElementsAre("120", "0", texts().get("game516_ask_120"), "120", "150"));
  EXPECT_THAT(stored(), ElementsAre(0, 5, 150));
}

TEST_F(BombQuiz, TheCountdownTicksAndExplodesAtZero) {
  storeRun(250, 3, 250);
  continueRun();
  // Position 251 has 15 seconds. The clock ticks 14 times, as the last second ends in the
  // explosion instead of a tick.
  wait(17);
  EXPECT_THAT(takeEffects(), Contains("game516_di.mp3").Times(14));
  EXPECT_THAT(stored(), ElementsAre(251, 2, 251));
}

TEST_F(BombQuiz, LeavingDuringTheLifeChangeSavesNothing) {
  storeRun(7, 1, 7);
  continueRun();
  cut(rightWire());
  // The explosion has begun but its result is not stored yet, so leaving now keeps the last life
  // and the same question.
  wait(1);
  back();
  wait(3);
  EXPECT_THAT(stored(), ElementsAre(7, 1, 7));
  press("game516_gate_btn2");
  EXPECT_EQ(position(), 8);
}

TEST_F(BombQuiz, ADamagedOrderOrPositionKeepsTheRunAndQuestionOneFillsTheGaps) {
  storeRun(20, 2, 20);
  const std::vector<std::string> order = split(settings().getString("game516_qidString"), ',');
  const auto withPiece21 = [&](const std::string& piece) {
    std::vector<std::string> damaged = order;
    // With 20 questions answered the run is at position 21, which is piece 20 when counted from 0.
    damaged[20] = piece;
    std::string text = damaged.front();
    for (std::size_t i = 1; i < damaged.size(); ++i) text += "," + damaged[i];
    return text;
  };
  struct Case {
    std::string key;
    std::string value;
    int position;
    int question;
    int lives;
  };
  // Each case gives the setting, its damaged value, and the position, question and lives expected.
  // A position past the end is held at 300. A piece that is absent, unreadable or outside 1 to 300
  // gives question 1, while a number followed by words is still read. Lives below one become 1,
  // and unreadable ones become the starting 5.
  const std::vector<Case> cases{
      {"finishGateId_game516", "301", 300, 300, 2},
      {"finishGateId_game516", "2147483647", 300, 300, 2},
      {"game516_qidString", "", 21, 1, 2},
      {"game516_qidString", "1,2,3,4,5,6,7,8,9,10", 21, 1, 2},
      {"game516_qidString", "2" + settings().getString("game516_qidString").substr(1), 21, 21, 2},
      {"game516_qidString", withPiece21("x21"), 21, 1, 2},
      {"game516_qidString", withPiece21("301"), 21, 1, 2},
      {"game516_qidString", withPiece21("0"), 21, 1, 2},
      {"game516_qidString", withPiece21(" 7 and more"), 21, 7, 2},
      {"userLife_game516", "-4", 21, 21, 1},
      {"userLife_game516", "none", 21, 21, 5},
  };
  for (const Case& damage : cases) {
    SCOPED_TRACE(damage.key + " = " + damage.value);
    storeRun(20, 2, 20);
    settings().setString(damage.key, damage.value);
    continueRun();
    EXPECT_EQ(position(), damage.position);
    EXPECT_EQ(labels().at(1), int2str(damage.lives));
    EXPECT_THAT(labels(), Contains(texts().get(concat("game516_ask_", damage.question))));
    EXPECT_EQ(settings().getString(damage.key), damage.value) << "nothing is stored before an answer";
  }

  // An order of one piece serves position 1 with question 5, but has nothing for position 2, which
  // falls back to question 1.
  storeRun(20, 2, 20);
  settings().setString("game516_qidString", "5");
  open(GameSence516::createScene(1, false));
  EXPECT_THAT(labels(), Contains(texts().get("game516_ask_5")));
  storeRun(20, 2, 20);
  settings().setString("game516_qidString", "5");
  open(GameSence516::createScene(2, false));
  EXPECT_THAT(labels(), Contains(texts().get("game516_ask_1")));
}

TEST_F(BombQuiz, APositionThatIsNoneOrUnreadableStartsANewRun) {
  for (const std::string value : {"0", "-3", "many,,9"}) {
    storeRun(20, 2, 20);
    settings().setString("finishGateId_game516", value);
    continueRun();
    EXPECT_EQ(position(), 1) << value;
    // Unlike the damaged values above, these are overwritten: the run is stored anew with 5 lives,
    // and the best position is kept.
    EXPECT_THAT(stored(), ElementsAre(0, 5, 20)) << value;
  }
}

}  // namespace
}  // namespace park
