#pragma once

// The sums and counting problems of the number games.

#include <array>
#include <string>

#include "engine/core/random.h"

namespace park {

struct Addition {
  int a = 0;
  int b = 0;

  int result() const { return a + b; }
  bool operator==(const Addition&) const = default;
};

inline constexpr int kTaughtAdditions = 45;

/// Number 1 to 45 of 1 + 1, 1 + 2, 2 + 2, 1 + 3 and so on to 9 + 9.
Addition initNumData(int number);

/// The three numerals in a row that are offered for a `count` of 1 to 9. The right one stands at `place`,
/// 1 to 3, unless that would take the row outside 1 to 9.
std::array<int, 3> countingAnswers(int count, int place);

/// Additions to be judged true or false. Half of them are true; the others are out by one.
class SumQuiz {
 public:
  SumQuiz(Random& random, int highestAddend);

  /// Such as "7+5=12".
  std::string equation() const;
  int score() const { return score_; }

  /// Whether the sum shown is right.
  bool isTrue() const { return shownSum_ == addition_.result(); }

  /// Wins or loses a point, never going below 0, and moves on to two other addends. Says whether the answer
  /// was right, about the sum shown or about one that `wasTrue`.
  bool answer(bool saysTrue) { return answer(saysTrue, isTrue()); }
  bool answer(bool saysTrue, bool wasTrue);

 private:
  void drawProblem();

  Random& random_;
  int highestAddend_;
  Addition addition_;
  int shownSum_ = 0;
  int score_ = 0;
};

}  // namespace park
