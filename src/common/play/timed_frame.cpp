/*
 * Drives one gate from waiting through play to its result, with one tick a second. A tick does
 * nothing once the panel is up, calls secondWaited before start, shows the panel if the outcome is
 * decided, and otherwise counts down and calls secondPlayed. win and lose just record the outcome,
 * which a later tick turns into the panel. Touches follow the same states, with the back button
 * tested first.
 */
#include "common/play/timed_frame.h"

#include <algorithm>

#include "common/play/gate_progress.h"

namespace park {
namespace {

/// With fewer seconds left than this, every tick is heard.
constexpr int kWarningSeconds = 10;

}  // namespace

// With 20 gates, 0 becomes 1 and 25 becomes 20. style.gates must be at least 1, since std::clamp
// needs ordered bounds.
TimedFrame::TimedFrame(const TimedFrameStyle& style, int gate)
    : Screen(concat("GameSence", style.family)),
      style_(style),
      gate_(std::clamp(gate, 1, style.gates)),
      timeLeft_(style.seconds) {
  schedule(1, [this] { tick(); });
}

Sprite* TimedFrame::addBackButton(Vec2 place, const Placement& placement) {
  backSprite_ = addSprite("btn_fallback.png", place, placement);
  return backSprite_;
}

Sprite* TimedFrame::addRetryButton(Vec2 place) {
  retrySprite_ = addSprite("btn_retry.png", place, {.z = kFrameZ});
  return retrySprite_;
}

void TimedFrame::win() {
  if (isOver()) return;
  gameState_ = Outcome::Won;
  if (style_.storesProgress) finishGate(style_.family, gate_);
}

void TimedFrame::lose() {
  if (gameState_ == Outcome::Playing) gameState_ = Outcome::Lost;
}

void TimedFrame::tick() {
  if (isOver()) return;
  if (!isStarted_) return secondWaited();
  if (gameState_ != Outcome::Playing) return showResult(gameState_ == Outcome::Won);
  if (style_.seconds > 0) countDown();
  // Runs even when countDown has just reached 0 and called lose, so a win from here still
  // overrules that loss.
  secondPlayed();
}

void TimedFrame::countDown() {
  --timeLeft_;
  if (progressBar_) updateProgess(timeLeft_, style_.seconds);
  if (timeLeft_ < kWarningSeconds) audio().playEffect("ef_clock.mp3");
  if (timeLeft_ == 0) lose();
}

void TimedFrame::updateProgess(int part, int whole) {
  // Starting from 100.0f keeps the division in floats: 45 of 60 gives 75, while 45 / 60 in
  // integers would be 0.
  progressBar_->setPercentage(100.0f * part / whole);
}

void TimedFrame::showResult(bool won) {
  const GateResult result = gateResult(won, gate_ == style_.gates);
  panel_ = add(std::make_unique<ResultPanel>(result, style_.panel), {}, {.z = kFrameZ});
  resultShown();
}

void TimedFrame::touchBegan(const Touch& touch) {
  const bool backIsLive = backSprite_ && (!isOver() || style_.backButtonOutlastsPlay);
  if (backIsLive && backSprite_->contains(touch.point)) return keyback();

  if (isOver()) {
    if (const auto choice = panel_->choiceAt(touch.point)) choose(*choice);
  } else if (retrySprite_ && retrySprite_->contains(touch.point)) {
    playGate(gate_);
  } else if (isStarted_) {
    playTouchBegan(touch);
  } else {
    waitingTouchBegan(touch);
  }
}

void TimedFrame::touchMoved(const Touch& touch) {
  if (isRunning()) playTouchMoved(touch);
}

void TimedFrame::touchEnded(const Touch& touch) {
  if (isRunning()) playTouchEnded(touch);
}

void TimedFrame::keyback() {
  playClick();
  // Pages count from 1: with 12 gates to a page, gate 12 gives 11 / 12 + 1 = 1 and gate 13 gives
  // 2.
  replaceScene(style_.gateList((gate_ - 1) / style_.perPage + 1, true), Transition::FadeDown);
}

void TimedFrame::choose(ResultChoice choice) {
  switch (choice) {
    case ResultChoice::Main:
      return keyback();
    case ResultChoice::Retry:
      return playGate(gate_);
    case ResultChoice::Next:
      return playGate(gate_ + 1);
  }
}

void TimedFrame::playGate(int gate) {
  playClick();
  replaceScene(style_.play(gate), Transition::SplitColumns);
}

}  // namespace park
