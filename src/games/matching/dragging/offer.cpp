/*
 * Draws an offer slot by slot, again whenever a number is already taken.
 */
#include "games/matching/dragging/offer.h"

#include <algorithm>

namespace park {

Offer initNumArray(int id, int first, int last, Random& random) {
  Offer offer{};
  const auto isInNumArray = [&](int number) { return std::ranges::count(offer, number) > 0; };

  const int slotOfId = random.between(0, suiPianNum - 1);
  for (int slot = 0; slot < suiPianNum; ++slot) {
    // If an earlier slot drew id by chance, this one takes another number, and id is still on
    // offer.
    int number = slot == slotOfId ? id : random.between(first, last);
    while (isInNumArray(number)) number = random.between(first, last);
    offer[slot] = number;
  }
  return offer;
}

}  // namespace park
