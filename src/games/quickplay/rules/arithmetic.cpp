/*
 * Holds the arithmetic behind the number games, free of any drawing or sound. SumQuiz has a
 * problem ready from its construction on, and each answer scores it and draws the next.
 */
#include "games/quickplay/rules/arithmetic.h"

#include <algorithm>

#include "engine/core/strings.h"
#include "games/quickplay/rules/draws.h"

namespace park {

Addition initNumData(int number) {
  Addition addition{.a = number, .b = 1};
  // There are b additions that end in b.
  while (addition.a > addition.b) {
    addition.a -= addition.b;
    ++addition.b;
  }
  return addition;
}

std::array<int, 3> countingAnswers(int count, int place) {
  // A count of 9 at place 1 would start at 9; the clamp makes it 7, so the row is 7, 8, 9.
  const int first = std::clamp(count - place + 1, 1, 7);
  return {first, first + 1, first + 2};
}

SumQuiz::SumQuiz(Random& random, int highestAddend) : random_(random), highestAddend_(highestAddend) {
  drawProblem();
}

std::string SumQuiz::equation() const {
  return concat(addition_.a, '+', addition_.b, '=', shownSum_);
}

bool SumQuiz::answer(bool saysTrue, bool wasTrue) {
  // Must be settled before `drawProblem`, which replaces the sum being judged.
  const bool right = saysTrue == wasTrue;
  score_ = std::max(0, score_ + (right ? 1 : -1));
  drawProblem();
  return right;
}

void SumQuiz::drawProblem() {
  // Two of the four equally likely entries are 0, which makes half of the sums true.
  constexpr std::array kErrors{-1, 0, 0, 1};
  // The addends start at 0, outside the range, so the first draw excludes nothing.
  addition_.a = getNoRepeatRandonNum(random_, addition_.a, 1, highestAddend_);
  addition_.b = getNoRepeatRandonNum(random_, addition_.b, 1, highestAddend_);
  shownSum_ = addition_.result() + kErrors[random_.between(0, 3)];
}

}  // namespace park
