#pragma once

#include <vector>

#include "engine/core/random.h"

namespace park {

/// The rules of one run. Colours count from 1 to 5; the background starts as 0, which is none of them.
class ColourRun {
 public:
  enum class Verdict { BetweenWaves, Right, Wrong };

  /// A tenth of a second has passed: the score grows, and now and then the speed.
  void advance();
  int score() const { return score_; }
  /// The seconds that a new wave takes to cross the view.
  float moveTime() const;

  /// Shuffles the buttons and draws the colours of a wave. Both grow with the score.
  void startWave(Random& random);
  const std::vector<int>& buttons() const { return buttons_; }
  /// The colours that are left of the wave: all different, and none that of the background as it began.
  const std::vector<int>& wave() const { return wave_; }

  /// Unless it is wrong, the colour leaves the wave and becomes that of the background.
  Verdict tap(int colour);

 private:
  int score_ = 0;
  int background_ = 0;
  std::vector<int> buttons_;
  std::vector<int> wave_;
};

}  // namespace park
