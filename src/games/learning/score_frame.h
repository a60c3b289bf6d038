#pragma once

#include <array>
#include <string_view>

#include "common/choosers/gate_grid.h"
#include "common/play/outcome.h"
#include "common/play/result_panel.h"
#include "common/screen.h"

namespace park {

inline constexpr int kScoreGates = 5;

struct ScoreGoal {
  int seconds;
  int target;
};

struct ScoreFrameStyle {
  /// N in the scene's name "GameSence<N>", in "game<N>_gamebg.png" and in the key of the progress.
  int family;
  std::array<ScoreGoal, kScoreGates> goals;
  float tickSeconds;
  int ticksPerSecond;
  Vec2 backButtonPlace = kBackButtonPlace;
  /// Heard in each of the last ten seconds.
  std::string_view clockSound;
  bool clockSoundsAtZero = false;
  ScenePtr (*play)(int gate);
  ScenePtr (*gateList)(int page, bool changeBgMusic);
};

/// What surrounds a race for points: a clock, a score with its target, the ways out and the result panel.
/// Once a second the score is judged and the clock counted down; half a second after the end the panel shows.
class ScoreFrame : public Screen {
 protected:
  /// The style must outlive the scene. A gate that is not there becomes the nearest one that is.
  ScoreFrame(const ScoreFrameStyle& style, int gate);

  int gate() const { return gate_; }
  int tickCount() const { return tickCount_; }

  /// Adds points, or takes them away down to zero, while `picture` flies from `from` to the score.
  void addPoints(int points, std::string_view picture, Vec2 from);

  // While the gate is undecided, each tick calls the first, looks at the clock, and calls the second.
  virtual void tickBeforeClock() {}
  virtual void tickAfterClock() = 0;
  virtual void timeRanOut() {}
  /// A touch while the gate is undecided, beside the back button.
  virtual void playTouchBegan(Vec2 point) = 0;

 private:
  void updateTime();
  void updateScore();

  void tick();
  void secondPassed();
  void showResult();

  void touchBegan(const Touch& touch) final;
  void keyback() final;
  void choose(ResultChoice choice);

  const ScoreFrameStyle& style_;
  int gate_;
  int timeLeft_;
  int target_;
  int score_ = 0;
  int tickCount_ = 0;
  int resultDelayTicks_;
  Outcome outcome_ = Outcome::Playing;
  Sprite* backButton_ = nullptr;
  Label* timeLabel_ = nullptr;
  Label* scoreLabel_ = nullptr;
  ResultPanel* panel_ = nullptr;
};

/// The one page of such a game's gates, in a row.
GateGridStyle scoreGateGrid(int family, std::string_view backButton, ScenePtr (*play)(int gate),
                            Transition playTransition);

}  // namespace park
