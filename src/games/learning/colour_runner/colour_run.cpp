/*
 * Keeps the score, the background and the open wave of a run; the score alone sets speed and
 * difficulty, and an empty wave makes any tap harmless.
 */
#include "games/learning/colour_runner/colour_run.h"

#include <algorithm>

namespace park {
namespace {

constexpr int kColours = 5;
constexpr int kPointsPerTick = 10;
constexpr int kPointsPerStage = 500;

}  // namespace

void ColourRun::advance() {
  score_ += kPointsPerTick;
}

float ColourRun::moveTime() const {
  const int speedUps = score_ / kPointsPerStage;
  // At 1000 points this gives 7 - 0.4 = 6.6 seconds; from 9000 points on it stays at 3.4.
  return std::max(7 - 0.2f * speedUps, 3.4f);
}

void ColourRun::startWave(Random& random) {
  // Each stage adds a button until all colours are there; the next stages allow one more object each.
  const int stage = (score_ - 1) / kPointsPerStage;
  const int buttonCount = std::min(2 + stage, kColours);
  const int largestWave = std::clamp(stage - 2, 1, kColours - 1);

  buttons_ = random.shuffledNumbers(1, buttonCount);

  wave_ = buttons_;
  std::erase(wave_, background_);
  random.shuffle(wave_);
  // At least buttonCount - 1 colours are left, which is never below largestWave, so this cuts the
  // list and never pads it with zeros.
  wave_.resize(random.between(1, largestWave));
}

ColourRun::Verdict ColourRun::tap(int colour) {
  const bool betweenWaves = wave_.empty();
  if (!betweenWaves && std::erase(wave_, colour) == 0) return Verdict::Wrong;
  background_ = colour;
  return betweenWaves ? Verdict::BetweenWaves : Verdict::Right;
}

}  // namespace park
