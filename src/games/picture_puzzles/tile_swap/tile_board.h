#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/random.h"

namespace park {

/// Which cell each tile of a picture lies in. Both count from 0, and tile n belongs in cell n.
class TileBoard {
 public:
  static constexpr int kColumns = 6;
  static constexpr int kRows = 4;
  static constexpr int kTiles = kColumns * kRows;

  /// Any tile may be dealt into its own cell.
  explicit TileBoard(Random& random) : cells_(random.shuffledNumbers(0, kTiles - 1)) {}

  int cellOf(int tile) const { return cells_[tile]; }
  void swap(int tile, int other) { std::swap(cells_[tile], cells_[other]); }
  bool isGameWin() const { return std::ranges::is_sorted(cells_); }

 private:
  std::vector<int> cells_;
};

}  // namespace park
