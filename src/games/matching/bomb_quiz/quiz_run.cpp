/*
 * Keeps a run in four settings: the order of the questions, how many are answered, the lives and
 * the best position. The constructor reads them, after writing a new run where one is wanted, and
 * finishQuestion writes back all but the order. Stored numbers are bounded before use, so that an
 * odd value still gives a playable question.
 */
#include "games/matching/bomb_quiz/quiz_run.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <vector>

#include "engine/core/strings.h"

namespace park {
namespace {

constexpr std::string_view kOrderKey = "game516_qidString";
constexpr std::string_view kAnsweredKey = "finishGateId_game516";
constexpr std::string_view kLivesKey = "userLife_game516";
constexpr std::string_view kBestKey = "userMaxSocre_game516";

/// One question in this many carries a reward.
constexpr int kRewardOdds = 5;
// The first lives and one more for each question, 305 in all; no run can earn more.
constexpr int kMostLives = QuizRun::kFirstLives + QuizRun::kQuestions;

struct TimeLimit {
  int lastPosition;
  int seconds;
};

// Must ascend by position, since calBelowTime takes the first row that reaches far enough:
// position 50 gets 45 seconds, 51 gets 40.
constexpr std::array<TimeLimit, 10> kTimeLimits{{{10, 60},
                                                 {20, 55},
                                                 {30, 50},
                                                 {50, 45},
                                                 {75, 40},
                                                 {100, 35},
                                                 {150, 30},
                                                 {200, 25},
                                                 {250, 20},
                                                 {300, 15}}};

/// The number that a piece of text begins with, after any blanks; 0 if it begins with none, or with one that
/// does not fit.
int leadingNumber(std::string_view piece) {
  while (!piece.empty() && std::isspace(static_cast<unsigned char>(piece.front()))) piece.remove_prefix(1);
  // from_chars reads a minus sign but not a plus.
  if (piece.starts_with('+')) piece.remove_prefix(1);
  int number = 0;
  const auto [stop, error] = std::from_chars(piece.data(), piece.data() + piece.size(), number);
  return error == std::errc{} ? number : 0;
}

/// The question at a position of the stored order. Question 1 stands in wherever the order is short, or holds
/// something other than a question's number, so that a damaged order never ends the run.
int storedQuestion(const Settings& store, int position) {
  const std::vector<std::string> order = split(store.getString(kOrderKey), ',');
  if (position > std::ssize(order)) return 1;
  const int question = leadingNumber(order[position - 1]);
  return question >= 1 && question <= QuizRun::kQuestions ? question : 1;
}

}  // namespace

std::optional<int> QuizRun::storedPosition(const Settings& store) {
  const int answered = store.getInt(kAnsweredKey);
  if (answered < 1) return std::nullopt;
  // 4 answered gives position 5; 300 or more gives 300.
  return std::min(answered, kQuestions - 1) + 1;
}

int QuizRun::calBelowTime(int position) {
  for (const TimeLimit& limit : kTimeLimits) {
    if (position <= limit.lastPosition) return limit.seconds;
  }
  return kTimeLimits.back().seconds;
}

QuizRun::QuizRun(Settings& store, Random& random, int position, bool startAfresh)
    : store_(store), position_(std::clamp(position, 1, kQuestions)) {
  // Must come before the reads below, which would otherwise pick up the old run. The best position
  // is left alone, as it spans runs.
  if (startAfresh) {
    storeProgress(0, kFirstLives);
    initAllGateQuestionId(random);
  }
  questionId_ = storedQuestion(store, position_);
  lives_ = std::clamp(store.getInt(kLivesKey, kFirstLives), 1, kMostLives);
  bestQuestion_ = store.getClamped(kBestKey, 0, kQuestions);
  hasReward_ = random.next() % kRewardOdds == 0;
}

QuizRun::Result QuizRun::finishQuestion(bool won) {
  if (won && hasReward_) ++lives_;
  if (!won) --lives_;
  bestQuestion_ = std::max(bestQuestion_, position_);
  store_.setInt(kBestKey, bestQuestion_);

  // The last position gives Finish even if the last life went with it. Only the stored run is
  // reset: lives_ keeps its count for the result panel. With 0 answered, storedPosition finds no
  // run to continue.
  if (position_ == kQuestions || lives_ == 0) {
    storeProgress(0, kFirstLives);
    return position_ == kQuestions ? Result::Finish : Result::GameOver;
  }
  // Losing at position 12 with 3 lives stores 12 answered and 2 lives, and gives Fail.
  storeProgress(position_, lives_);
  return won ? Result::Success : Result::Fail;
}

void QuizRun::initAllGateQuestionId(Random& random) {
  const std::vector<int> order = random.shuffledNumbers(1, kQuestions);
  std::string text;
  for (const int question : order) text += concat(text.empty() ? "" : ",", question);
  store_.setString(kOrderKey, text);
}

void QuizRun::storeProgress(int answered, int lives) {
  store_.setInt(kAnsweredKey, answered);
  store_.setInt(kLivesKey, lives);
}

}  // namespace park
