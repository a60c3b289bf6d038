/*
 * Draws random numbers without repeats, either by drawing again or by shuffling a whole range and
 * cutting it short.
 */
#include "games/quickplay/rules/draws.h"

namespace park {

// The range must hold a number other than `last`, or the loop never ends.
int getNoRepeatRandonNum(Random& random, int last, int low, int high) {
  int drawn = last;
  while (drawn == last) drawn = random.between(low, high);
  return drawn;
}

std::vector<int> initNumArray(Random& random, std::size_t count, int highest) {
  std::vector<int> numbers = random.shuffledNumbers(1, highest);
  // `count` must not exceed `highest`, or the list would be padded with zeros.
  numbers.resize(count);
  return numbers;
}

}  // namespace park
