#pragma once

namespace park {

/// Which row of a poem is spoken next while it is recited over and over. Rows count from 0: the
/// title, the author, then the four lines.
class Recital {
 public:
  static constexpr int kRows = 6;

  bool isAutoPlay() const { return state_ == State::Playing; }

  /// After a pause the interrupted row is spoken again.
  void play();
  void pause() { state_ = State::Paused; }
  /// The child picked a row: the recital stops, and would go on from there.
  void stopAt(int row);
  /// The row to speak now; the recital moves on to the one after it.
  int advance();

 private:
  enum class State { Idle, Playing, Paused };

  State state_ = State::Idle;
  int nextRow_ = 0;
  /// Whether a row has been spoken since `play`.
  bool rowBegun_ = false;
};

}  // namespace park
