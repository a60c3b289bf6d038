/*
 * Counts the taps on two balloons separately and reads the verdict from the two counts alone.
 * play() only counts; the verdict waits for the next tick, which calls standing().
 */
#include "games/quickplay/timed/five_and_five.h"

namespace park {
namespace {

constexpr int kTapsEach = 5;
constexpr std::array<float, 2> kColumns{30, 70};

}  // namespace

FiveAndFive::FiveAndFive(const ChallengeSetup& setup, const FiveAndFiveStyle& style)
    : CountdownChallenge(setup, style.limit), playTap_(style.playTap) {
  for (const int side : {0, 1}) {
    // The left balloon goes in first, so that one index means the same side in balloons(), counts_
    // and labels_.
    addObjSprite(style.balloonColors[side], percent(kColumns[side], 40), style.balloonScale);
    labels_[side] = addCaption("0", percent(kColumns[side], style.countY), 64, style.countColors[side]);
  }
}

void FiveAndFive::play(Vec2 point) {
  for (const int side : {0, 1}) {
    if (!balloons()[side]->contains(point)) continue;
    labels_[side]->setText(int2str(++counts_[side]));
    // One tap counts for one balloon only, the left one where both are under the finger.
    return playTap_();
  }
}

// Counts of 5 and 3 play on, 5 and 5 win, and a 6 on either side loses whatever the other has.
Outcome FiveAndFive::standing() const {
  const auto [left, right] = counts_;
  if (left > kTapsEach || right > kTapsEach) return Outcome::Lost;
  if (left == kTapsEach && right == kTapsEach) return Outcome::Won;
  return Outcome::Playing;
}

}  // namespace park
