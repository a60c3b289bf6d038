#include "games/learning/poems/recital.h"

namespace park {

void Recital::play() {
  // A pause that came before any row was begun interrupted nothing.
  if (state_ == State::Paused && rowBegun_) nextRow_ = (nextRow_ + kRows - 1) % kRows;
  state_ = State::Playing;
  rowBegun_ = false;
}

void Recital::stopAt(int row) {
  state_ = State::Idle;
  nextRow_ = row;
}

int Recital::advance() {
  const int row = nextRow_;
  nextRow_ = (row + 1) % kRows;
  rowBegun_ = true;
  return row;
}

}  // namespace park
