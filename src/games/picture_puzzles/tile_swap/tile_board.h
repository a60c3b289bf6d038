#pragma once

#include <algorithm>
#include <array>
#include <numeric>
#include <utility>

#include "engine/core/random.h"

namespace park {

/// Which cell each tile of a picture lies in. Both count from 0, and tile n belongs in cell n.
class TileBoard {
 public:
  static constexpr int kColumns = 6;
  static constexpr int kRows = 4;
  static constexpr int kTiles = kColumns * kRows;

  /// Any tile may be dealt into its own cell.
  explicit TileBoard(Random& random) {
    std::iota(cells_.begin(), cells_.end(), 0);
    random.shuffle(cells_);
  }

  int cellOf(int tile) const { return cells_[tile]; }
  void swap(int tile, int other) { std::swap(cells_[tile], cells_[other]); }
  bool isGameWin() const { return std::ranges::is_sorted(cells_); }

 private:
  std::array<int, kTiles> cells_;
};

}  // namespace park
