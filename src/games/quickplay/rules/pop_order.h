#pragma once

#include <vector>

namespace park {

/// Different numbers that have to be taken in order of size.
class PopOrder {
 public:
  enum class Direction { SmallestFirst, LargestFirst };

  PopOrder(std::vector<int> numbers, Direction direction);

  /// As they were given, the taken ones included.
  const std::vector<int>& numbers() const { return numbers_; }
  /// Says whether it was that number's turn; if not, nothing changes.
  bool take(int number);
  bool isFinished() const { return waiting_.empty(); }

 private:
  std::vector<int> numbers_;
  /// The next one is at the back.
  std::vector<int> waiting_;
};

}  // namespace park
