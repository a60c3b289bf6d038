#pragma once

#include <array>
#include <optional>
#include <vector>

namespace park {

/// The rules of the ring towers: all rings have to go from the first tower to the last, one at a
/// time and never onto a smaller one. Towers count from 0; ring 1 is the smallest.
class RingTowers {
 public:
  static constexpr int kTowers = 3;

  explicit RingTowers(int ringCount);

  /// The rings of a tower, bottom first.
  const std::vector<int>& rings(int tower) const { return stacks_[tower]; }
  std::optional<int> topRing(int tower) const;

  /// Moves the top ring of one tower to another; false when the rule forbids it.
  bool moveRing(int from, int to);

  bool isGameWin() const { return stacks_[0].empty() && stacks_[1].empty(); }

 private:
  void fromTowerRemoveTop(int tower) { stacks_[tower].pop_back(); }
  void toTowerAddTop(int tower, int ring) { stacks_[tower].push_back(ring); }

  std::array<std::vector<int>, kTowers> stacks_;
};

}  // namespace park
