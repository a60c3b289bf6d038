#pragma once

#include <cstdint>
#include <iterator>
#include <numeric>
#include <utility>
#include <vector>

namespace park {

/// A small generator whose draws depend on the seed alone, whatever the standard library.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}

  /// A non-negative value.
  int next() {
    std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return static_cast<int>((bits ^ bits >> 31) >> 33);
  }

  /// From `low` to `high`, both included.
  int between(int low, int high) { return low + next() % (high - low + 1); }

  void shuffle(auto& items) {
    const int count = static_cast<int>(std::size(items));
    for (int i = 0; i < count; ++i) std::swap(items[i], items[between(i, count - 1)]);
  }

  /// The numbers from `low` to `high`, both included, in random order.
  std::vector<int> shuffledNumbers(int low, int high) {
    std::vector<int> numbers(high - low + 1);
    std::iota(numbers.begin(), numbers.end(), low);
    shuffle(numbers);
    return numbers;
  }

 private:
  std::uint64_t state_;
};

/// The running engine's generator.
Random& rng();

}  // namespace park
