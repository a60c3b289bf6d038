/*
 * Runs the clock, the score and the ending around a game whose play a derived class supplies. One
 * scheduled tick drives it: while outcome_ is Playing, the derived class's hooks run before and
 * after the clock; once the gate is decided, the ticks count down a short delay and then add the
 * result panel. Touches follow the same state, going to the back button or the play, then nowhere
 * during the delay, then to the panel.
 */
#include "games/learning/score_frame.h"

#include <algorithm>

#include "common/play/badges.h"
#include "common/play/gate_progress.h"

namespace park {
namespace {

constexpr int kWarningSeconds = 10;
constexpr BadgeStyle kBadge{.scale = 0.7f, .numberOffset = percent(3, 0), .fontSize = 18};

}  // namespace

// gate_ is declared before timeLeft_ and target_, so it is already clamped when they index the
// goals: gate 9 becomes 5 and reads goals[4].
ScoreFrame::ScoreFrame(const ScoreFrameStyle& style, int gate)
    : Screen(concat("GameSence", style.family)),
      style_(style),
      gate_(std::clamp(gate, 1, kScoreGates)),
      timeLeft_(style.goals[gate_ - 1].seconds),
      target_(style.goals[gate_ - 1].target),
      resultDelayTicks_(style.ticksPerSecond / 2) {
  audio().stopMusic();
  addBackground(concat("game", style.family, "_gamebg.png"));
  backButton_ = addSprite("btn_fallback.png", style.backButtonPlace);
  timeLabel_ = addBadge(this, "game_time.png", timeLeft_, percent(10, 93), kBadge);
  scoreLabel_ = addBadge(this, "game_target.png", score_, percent(10, 82), kBadge);
  updateScore();
  schedule(style.tickSeconds, [this] { tick(); });
}

void ScoreFrame::updateTime() {
  timeLabel_->setText(int2str(timeLeft_));
}

void ScoreFrame::updateScore() {
  scoreLabel_->setText(concat(score_, " / ", target_));
}

void ScoreFrame::addPoints(int points, std::string_view picture, Vec2 from) {
  const Vec2 underScore = scoreLabel_->position() - Vec2{0, 30};
  playPointAnimam(addSprite(picture, from, {.scale = 0.6f, .anchor = kBottomCentre}), underScore);
  // Stops at zero: a score of 3 with -5 points becomes 0, not -2.
  score_ = std::max(score_ + points, 0);
  updateScore();
}

void ScoreFrame::tick() {
  ++tickCount_;
  if (outcome_ != Outcome::Playing) {
    // With 10 ticks a second the delay starts at 5, and the fifth tick after the deciding one
    // shows the panel. The count has to start at 1 or more, so ticksPerSecond must be at least 2.
    // Once panel_ is set, the count stops.
    if (!panel_ && --resultDelayTicks_ == 0) showResult();
    return;
  }
  // Points added in this hook still count when the score is judged in the same tick.
  tickBeforeClock();
  if (tickCount_ % style_.ticksPerSecond == 0) secondPassed();
  // Asked again because secondPassed may just have decided the gate.
  if (outcome_ == Outcome::Playing) tickAfterClock();
}

void ScoreFrame::secondPassed() {
  // Judged before the clock is lowered, so a target reached during the last second wins. Points
  // lost again before the second is over do not count.
  if (score_ >= target_) {
    outcome_ = Outcome::Won;
    return finishGate(style_.family, gate_);
  }
  --timeLeft_;
  updateTime();
  // From 10 down to 1 the sound plays each second; at 0 the style decides.
  const bool warns = timeLeft_ > 0 ? timeLeft_ <= kWarningSeconds : style_.clockSoundsAtZero;
  if (warns) audio().playEffect(style_.clockSound);
  if (timeLeft_ == 0) {
    outcome_ = Outcome::Lost;
    timeRanOut();
  }
}

void ScoreFrame::showResult() {
  const GateResult result = gateResult(outcome_ == Outcome::Won, gate_ == kScoreGates);
  panel_ = add(std::make_unique<ResultPanel>(result), {}, {.z = 3});
}

void ScoreFrame::touchBegan(const Touch& touch) {
  if (outcome_ == Outcome::Playing) {
    return backButton_->contains(touch.point) ? keyback() : playTouchBegan(touch.point);
  }
  if (!panel_) return;
  if (const auto choice = panel_->choiceAt(touch.point)) choose(*choice);
}

void ScoreFrame::keyback() {
  playClick();
  replaceScene(style_.gateList(1, true), Transition::FadeDown);
}

void ScoreFrame::choose(ResultChoice choice) {
  if (choice == ResultChoice::Main) return keyback();
  playClick();
  if (choice == ResultChoice::Retry) return replaceScene(style_.play(gate_), Transition::SplitColumns);
  replaceScene(style_.play(gate_ + 1), Transition::RotoZoom);
}

// The five columns on one row give one place for each of the kScoreGates gates, so the two must
// change together.
GateGridStyle scoreGateGrid(int family, std::string_view backButton, ScenePtr (*play)(int gate),
                            Transition playTransition) {
  return {.family = family,
          .gates = kScoreGates,
          .places = grid({10, 30, 50, 70, 90}, {45}),
          .number = GateNumberStyle{.size = 66},
          .nextGatePulses = false,
          .musicVolume = std::nullopt,
          .backButton = backButton,
          .backTransition = Transition::FlipY,
          .play = play,
          .playTransition = playTransition};
}

}  // namespace park
