/*
 * Loads a gate's questions from the dictionary, counts the right answers, and stores the result of
 * a first completion.
 */
#include "games/learning/memory_quiz/memory_quiz.h"

#include <limits>
#include <string_view>

#include "common/play/gate_progress.h"
#include "engine/core/strings.h"
#include "engine/storage/settings.h"
#include "engine/storage/texts.h"
#include "games/learning/gate_stars.h"

namespace park {
namespace {

constexpr int kFamily = 304;
constexpr std::string_view kPointsKey = "game304_point";

MemoryQuiz::Question readQuestion(int gate, int number) {
  // The answer A to question 2 of gate 7 has the key game304_answerA_7_2.
  const auto key = [&](const auto&... name) { return concat("game304_", name..., "_", gate, "_", number); };
  // The dictionary counts the right answer from 1, the quiz from 0.
  MemoryQuiz::Question question{.text = texts().get(key("ask")),
                                .rightAnswer = texts().getInt(key("right")) - 1};
  for (int i = 0; i < MemoryQuiz::kAnswers; ++i) question.answers[i] = texts().get(key("answer", "ABCD"[i]));
  return question;
}

}  // namespace

MemoryQuiz::MemoryQuiz(int gate) : gate_(gate) {
  for (int n = 0; n < kQuestions; ++n) questions_[n] = readQuestion(gate, n + 1);
}

int MemoryQuiz::stars() const {
  int stars = 0;
  for (int n = 0; n < kQuestions; ++n) stars += isAnswerRight(n);
  return stars;
}

void MemoryQuiz::saveFirstCompletion() const {
  // Has to be tested before finishGate below moves the mark. A replay ends here, so it neither
  // adds points nor changes the stars.
  if (gate_ <= finishedGate(kFamily, kGates)) return;
  settings().setInt(kPointsKey, savedPoints() + stars());
  finishGate(kFamily, gate_);
  saveStars(kFamily, gate_, stars());
}

int MemoryQuiz::savedPoints() {
  // The upper limit leaves room for one more quiz, so adding its stars can't overflow.
  return settings().getClamped(kPointsKey, 0, std::numeric_limits<int>::max() - kQuestions);
}

}  // namespace park
