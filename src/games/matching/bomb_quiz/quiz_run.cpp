#include "games/matching/bomb_quiz/quiz_run.h"

#include <algorithm>
#include <array>
#include <numeric>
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
constexpr int kMostLives = QuizRun::kFirstLives + QuizRun::kQuestions;

struct TimeLimit {
  int lastPosition;
  int seconds;
};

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

std::vector<int> allQuestions() {
  std::vector<int> questions(QuizRun::kQuestions);
  std::iota(questions.begin(), questions.end(), 1);
  return questions;
}

/// Nothing unless it holds every question exactly once.
std::optional<std::vector<int>> storedOrder(const Settings& store) {
  std::vector<int> order;
  for (const std::string& piece : split(store.getString(kOrderKey), ',')) {
    order.push_back(parseInt(piece).value_or(0));
  }
  if (!std::ranges::is_permutation(order, allQuestions())) return std::nullopt;
  return order;
}

}  // namespace

std::optional<int> QuizRun::storedPosition(const Settings& store) {
  const int answered = store.getInt(kAnsweredKey);
  if (answered < 1 || answered > kQuestions || !storedOrder(store)) return std::nullopt;
  return std::min(answered + 1, kQuestions);
}

int QuizRun::calBelowTime(int position) {
  for (const TimeLimit& limit : kTimeLimits) {
    if (position <= limit.lastPosition) return limit.seconds;
  }
  return kTimeLimits.back().seconds;
}

QuizRun::QuizRun(Settings& store, Random& random, int position, bool startAfresh)
    : store_(store), position_(std::clamp(position, 1, kQuestions)) {
  if (startAfresh || !storedOrder(store)) {
    storeProgress(0, kFirstLives);
    initAllGateQuestionId(random);
  }
  questionId_ = storedOrder(store)->at(position_ - 1);
  lives_ = std::clamp(store.getInt(kLivesKey, kFirstLives), 1, kMostLives);
  bestQuestion_ = store.getClamped(kBestKey, 0, kQuestions);
  hasReward_ = random.next() % kRewardOdds == 0;
}

QuizRun::Result QuizRun::finishQuestion(bool won) {
  if (won && hasReward_) ++lives_;
  if (!won) --lives_;
  bestQuestion_ = std::max(bestQuestion_, position_);
  store_.setInt(kBestKey, bestQuestion_);

  if (position_ == kQuestions || lives_ == 0) {
    storeProgress(0, kFirstLives);
    return position_ == kQuestions ? Result::Finish : Result::GameOver;
  }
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
