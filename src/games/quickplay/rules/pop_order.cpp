/*
 * Checks turns against a sorted copy of the numbers, so that taking one is a comparison and a
 * `pop_back`.
 */
#include "games/quickplay/rules/pop_order.h"

#include <algorithm>

namespace park {

// `waiting_` copies the member and not the parameter, which has been moved from by then.
PopOrder::PopOrder(std::vector<int> numbers, Direction direction)
    : numbers_(std::move(numbers)), waiting_(numbers_) {
  std::ranges::sort(waiting_);
  // 3, 9, 5 becomes 9, 5, 3, with the smallest at the back.
  if (direction == Direction::SmallestFirst) std::ranges::reverse(waiting_);
}

bool PopOrder::take(int number) {
  // The empty check comes first, as `back()` needs an element.
  if (isFinished() || number != waiting_.back()) return false;
  waiting_.pop_back();
  return true;
}

}  // namespace park
