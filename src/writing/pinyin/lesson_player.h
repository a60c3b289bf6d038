#pragma once

#include <algorithm>
#include <optional>

namespace park {

/// Where the auto-play of one letter stands. Its steps count from 1.
class LessonPlayer {
 public:
  LessonPlayer(int stepCount, bool isAutoPlay) : stepCount_(stepCount), isAutoPlay_(isAutoPlay) {}

  bool isAutoPlay() const { return isAutoPlay_; }

  /// The step to play now, or nothing when the last has been played.
  std::optional<int> advance() {
    if (playStep_ > stepCount_) return std::nullopt;
    return playStep_++;
  }

  /// The child has picked a step by hand. Resuming goes on with that step.
  void stopAt(int step) {
    isAutoPlay_ = false;
    isPaused_ = false;
    playStep_ = step;
  }

  /// Resuming repeats the step that this cuts off.
  void pause() {
    isAutoPlay_ = false;
    isPaused_ = true;
  }

  void resume() {
    if (isPaused_) playStep_ = std::max(playStep_ - 1, 1);
    isAutoPlay_ = true;
  }

 private:
  int stepCount_;
  bool isAutoPlay_;
  bool isPaused_ = false;
  /// The step that comes next.
  int playStep_ = 1;
};

}  // namespace park
