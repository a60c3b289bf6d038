/*
 * Keeps each tower as a stack filled from the largest ring down, so the back of its vector is the
 * top ring.
 */
#include "games/puzzles/ring_towers/ring_towers.h"

namespace park {

RingTowers::RingTowers(int ringCount) {
  for (int ring = ringCount; ring >= 1; --ring) toTowerAddTop(0, ring);
}

std::optional<int> RingTowers::topRing(int tower) const {
  if (stacks_[tower].empty()) return std::nullopt;
  return stacks_[tower].back();
}

bool RingTowers::moveRing(int from, int to) {
  const std::optional<int> ring = topRing(from);
  const std::optional<int> below = topRing(to);
  // An empty tower takes any ring. Equality also refuses a move onto the same tower.
  if (!ring || (below && *below <= *ring)) return false;
  fromTowerRemoveTop(from);
  toTowerAddTop(to, *ring);
  return true;
}

}  // namespace park
