#pragma once

#include <optional>

#include "engine/core/random.h"
#include "engine/storage/settings.h"

namespace park {

/// One question's share of a run through all the questions, in an order drawn when the run starts. The run
/// lives in the settings, so that it can be continued another day. Positions count from 1.
class QuizRun {
 public:
  static constexpr int kQuestions = 300;
  static constexpr int kFirstLives = 5;

  enum class Result {
    Success,
    /// Lost, with lives left: the run goes on.
    Fail,
    GameOver,
    /// The last question is over, won or lost.
    Finish,
  };

  /// Where the stored run goes on: after the last question answered, and at the last question at most.
  /// Nothing if there is none.
  static std::optional<int> storedPosition(const Settings& store);
  /// The seconds allowed at a position.
  static int calBelowTime(int position);

  /// Takes up the stored run at `position`, or replaces it with a new one if `startAfresh`.
  QuizRun(Settings& store, Random& random, int position, bool startAfresh);

  int position() const { return position_; }
  /// The number by which the question's texts are found.
  int getThisGateQuestionId() const { return questionId_; }
  int lives() const { return lives_; }
  /// The highest position ever reached, in any run.
  int bestQuestion() const { return bestQuestion_; }
  /// Whether winning this question gives a life.
  bool hasReward() const { return hasReward_; }

  /// Changes the lives, and stores the run with this question behind it.
  Result finishQuestion(bool won);

 private:
  void initAllGateQuestionId(Random& random);
  void storeProgress(int answered, int lives);

  Settings& store_;
  int position_;
  int questionId_ = 0;
  int lives_ = 0;
  int bestQuestion_ = 0;
  bool hasReward_ = false;
};

}  // namespace park
