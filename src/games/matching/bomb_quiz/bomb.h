#pragma once

#include <bitset>

#include "common/play/outcome.h"

namespace park {

/// The rules of one question. There is a wire for each answer, numbered from 1. Cutting those of the three
/// wrong answers wins; cutting that of the right answer loses, and so does running out of time.
class Bomb {
 public:
  static constexpr int kWires = 4;

  Bomb(int rightAnswer, int seconds) : rightAnswer_(rightAnswer), secondsLeft_(seconds) {}

  Outcome outcome() const { return outcome_; }
  int secondsLeft() const { return secondsLeft_; }
  bool isCut(int wire) const { return wireCut_[wire - 1]; }

  // Both are for a bomb that is still being played.

  void cut(int wire) {
    if (isAnswerRight(wire)) {
      outcome_ = Outcome::Lost;
      return;
    }
    wireCut_.set(wire - 1);
    if (isGamwWin()) outcome_ = Outcome::Won;
  }

  void passSecond() {
    if (--secondsLeft_ == 0) outcome_ = Outcome::Lost;
  }

 private:
  bool isAnswerRight(int wire) const { return wire == rightAnswer_; }
  bool isGamwWin() const { return wireCut_.count() == kWires - 1; }

  int rightAnswer_;
  int secondsLeft_;
  std::bitset<kWires> wireCut_;
  Outcome outcome_ = Outcome::Playing;
};

}  // namespace park
