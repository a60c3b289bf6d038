#include "games/quickplay/rules/draws.h"

#include <numeric>

namespace park {

int getNoRepeatRandonNum(Random& random, int last, int low, int high) {
  int drawn = last;
  while (drawn == last) drawn = random.between(low, high);
  return drawn;
}

std::vector<int> initNumArray(Random& random, std::size_t count, int highest) {
  std::vector<int> numbers(highest);
  std::iota(numbers.begin(), numbers.end(), 1);
  random.shuffle(numbers);
  numbers.resize(count);
  return numbers;
}

}  // namespace park
