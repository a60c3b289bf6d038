/*
 * Keeps the stars in the settings, under keys such as game304_gate_star_7. The range is checked on
 * reading only; saving stores the number as it is given.
 */
#include "games/learning/gate_stars.h"

#include "engine/core/strings.h"
#include "engine/storage/settings.h"

namespace park {
namespace {

constexpr int kMostStars = 3;

std::string starsKey(int family, int gate) {
  return concat("game", family, "_gate_star_", gate);
}

}  // namespace

int savedStars(int family, int gate) {
  const int stars = settings().getInt(starsKey(family, gate));
  return stars >= 0 && stars <= kMostStars ? stars : 0;
}

void saveStars(int family, int gate, int stars) {
  settings().setInt(starsKey(family, gate), stars);
}

}  // namespace park
