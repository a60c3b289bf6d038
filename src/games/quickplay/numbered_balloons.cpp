/*
 * Puts different random numbers on balloons and lets PopOrder decide whether a tapped one may
 * burst. A balloon, its label and its number share one index, so the three lists must keep the
 * same order and length.
 */
#include "games/quickplay/numbered_balloons.h"

#include <algorithm>

#include "games/quickplay/quick_game.h"
#include "games/quickplay/rules/draws.h"

namespace park {

NumberedBalloons::NumberedBalloons(const NumberedBalloonsStyle& style)
    : order_(initNumArray(rng(), style.places.size(), style.highestNumber), style.direction) {
  for (std::size_t i = 0; i < style.places.size(); ++i) {
    // Without a common colour, index 0 gets colour 1, index 1 colour 2 and so on.
    const int color = style.color.value_or(i + 1);
    const Vec2 place = style.places[i];
    balloons_.push_back(
        add(std::make_unique<PartyBalloon>(style.family, color), place, {.scale = style.scale}));
    labels_.push_back(addLabel(int2str(order_.numbers()[i]), place + style.numberOffset,
                               {.size = 70, .color = kDarkInk}, {.scale = 0.5f, .visible = false}));
  }
}

void NumberedBalloons::showNumbers() {
  for (Label* const label : labels_) label->setVisible(true);
}

// `balloon` must be one of this node's own, as the index found is used unchecked. Popped balloons
// stay in the lists, so the indices hold throughout the round.
bool NumberedBalloons::popIfNext(PartyBalloon* balloon) {
  const auto index = std::ranges::find(balloons_, balloon) - balloons_.begin();
  if (!order_.take(order_.numbers()[index])) return false;
  // The label is not a child of the balloon, so hiding the balloon would leave the number hanging
  // in the air.
  labels_[index]->setVisible(false);
  balloon->pop();
  return true;
}

}  // namespace park
