#include "app/families.h"

#include <algorithm>

#include "engine/core/strings.h"
#include "engine/storage/settings.h"

namespace park {
namespace {

/// A page or item that a family has stored. Its scene clamps it to what there is.
[[maybe_unused]] int stored(std::string_view key) {
  return settings().getInt(key, 1);
}

/// The page of a gate grid that holds the next gate to play, or the last gate when all are finished.
[[maybe_unused]] int pageOfNextGate(int family, int perPage, int gates) {
  return settings().getClamped(concat("finishGateId_game", family), 0, gates - 1) / perPage + 1;
}

}  // namespace

const std::vector<Family>& families() {
  // clang-format off
  static const std::vector<Family> table{
      // Quick-play challenges

      // Level puzzles

      // Physics games: arcade

      // Physics games: platformers

      // Picture puzzles

      // Matching

      // Writing

      // Learning games: action and music

      // Learning games: quizzes and poems

      // Word cards
  };
  // clang-format on
  return table;
}

const Family* findFamily(int number) {
  const auto found = std::ranges::find(families(), number, &Family::number);
  return found != families().end() ? &*found : nullptr;
}

}  // namespace park
