#pragma once

#include "common/play/badges.h"
#include "common/play/outcome.h"
#include "common/play/result_panel.h"
#include "common/screen.h"
#include "engine/graphics/progress_bar.h"

namespace park {

/// The z of the result panel, and as a rule of the controls: they arrive earlier, so it covers them.
inline constexpr int kFrameZ = 3;

struct TimedFrameStyle {
  /// N in the scene's name "GameSence<N>" and in the key of the progress.
  int family;
  int gates;
  /// The time allowed, or 0 for a game without a clock.
  int seconds = 0;
  /// Opens a gate: for retry and next.
  ScenePtr (*play)(int gate);
  /// Opens the list of gates, at the page that holds this gate.
  ScenePtr (*gateList)(int page, bool changeBgMusic);
  int perPage = gates;
  ResultPanelStyle panel;
  /// Whether the back button still works under the panel. The back key always does.
  bool backButtonOutlastsPlay = false;
  /// False for a family whose gates are all open.
  bool storesProgress = true;
};

/// What surrounds the play of one gate: a tick each second that counts the clock down, the stored progress,
/// the ways out, and the result panel.
///
/// A subclass starts its music, adds its pictures and the controls that it wants, calls `start` when the play
/// begins, and `win` or `lose` when its rules say so. The panel comes with the next tick; until then the play
/// goes on. Controls and panel are children of the scene, so a world that scrolls needs a node of its own.
class TimedFrame : public Screen {
 protected:
  /// A gate that the family does not have becomes the nearest one that it has.
  TimedFrame(const TimedFrameStyle& style, int gate);

  int gate() const { return gate_; }
  int timeLeft() const { return timeLeft_; }
  Outcome outcome() const { return gameState_; }
  /// Whether the result panel is up.
  bool isOver() const { return panel_ != nullptr; }
  /// From `start` until the panel shows.
  bool isRunning() const { return isStarted_ && !isOver(); }

  Sprite* addBackButton(Vec2 place = kBackButtonPlace, const Placement& placement = {.z = kFrameZ});
  Sprite* addRetryButton(Vec2 place);
  /// From the next tick on, `bar` shows the share of the time that is left.
  void showTimeOn(ProgressBar* bar) { progressBar_ = bar; }

  void start() { isStarted_ = true; }
  /// Stores the progress at once. It overrules a loss whose panel is not up yet, and is final.
  void win();
  void lose();

  /// A touch before `start`, on none of the frame's buttons.
  virtual void waitingTouchBegan(const Touch&) {}
  /// A tick before `start`.
  virtual void secondWaited() {}
  /// A tick after `start` while nothing is decided. The clock has already been counted down.
  virtual void secondPlayed() {}
  /// The panel has just been added.
  virtual void resultShown() {}

  // Touches while the play is running. One that begins on a button of the frame does not begin here.
  virtual void playTouchBegan(const Touch&) {}
  virtual void playTouchMoved(const Touch&) {}
  virtual void playTouchEnded(const Touch&) {}

  void touchBegan(const Touch& touch) override;
  void touchMoved(const Touch& touch) override;
  void touchEnded(const Touch& touch) override;
  void keyback() override;

 private:
  void tick();
  void countDown();
  void updateProgess(int part, int whole);
  void showResult(bool won);
  void choose(ResultChoice choice);
  void playGate(int gate);

  TimedFrameStyle style_;
  int gate_;
  int timeLeft_;
  Outcome gameState_ = Outcome::Playing;
  bool isStarted_ = false;
  Sprite* backSprite_ = nullptr;
  Sprite* retrySprite_ = nullptr;
  ProgressBar* progressBar_ = nullptr;
  ResultPanel* panel_ = nullptr;
};

}  // namespace park
