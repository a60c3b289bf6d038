#pragma once

#include <array>
#include <string>
#include <vector>

namespace park {

/// One run through the three questions about a gate's picture. Questions and answers count from 0.
class MemoryQuiz {
 public:
  static constexpr int kGates = 45;
  static constexpr int kQuestions = 3;
  static constexpr int kAnswers = 4;

  struct Question {
    std::string text;
    std::array<std::string, kAnswers> answers;
    int rightAnswer;
  };

  /// Reads the questions of a gate, from 1, from the dictionary.
  explicit MemoryQuiz(int gate);

  const Question& question(int n) const { return questions_[n]; }
  /// Only until the quiz is over.
  const Question& currentQuestion() const { return questions_[chosen_.size()]; }
  void choose(int answer) { chosen_.push_back(answer); }
  bool isOver() const { return chosen_.size() == kQuestions; }

  // These are for a quiz that is over.

  const std::string& chosenText(int n) const { return questions_[n].answers[chosen_[n]]; }
  bool isAnswerRight(int n) const { return chosen_[n] == questions_[n].rightAnswer; }
  /// One for each right answer.
  int stars() const;
  /// Keeps the stars and opens the next gate, if this is the first time that the gate was finished.
  void saveFirstCompletion() const;

  /// The stars of all first completions.
  static int savedPoints();

 private:
  int gate_;
  std::array<Question, kQuestions> questions_;
  std::vector<int> chosen_;
};

}  // namespace park
