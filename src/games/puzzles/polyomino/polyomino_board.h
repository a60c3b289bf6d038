#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "games/puzzles/polyomino/polyomino.h"

namespace park {

/// The board of the polyomino puzzle: a figure that blocks have to cover exactly.
class PolyominoBoard {
 public:
  static constexpr int kColumns = 11;
  static constexpr int kRows = 8;

  /// Top row first; '#' is a cell of the figure.
  using Figure = std::array<std::string_view, kRows>;

  /// Every cell of the board, row by row.
  static std::vector<GridCell> cells();

  explicit PolyominoBoard(const Figure& figure);

  /// Whether `cell` is on the board, belongs to the figure and is not covered.
  bool isFree(GridCell cell) const;
  bool isGameWin() const;

  /// Covers the cells of `block`, the top left cell of its grid lying on `corner`. When one of them
  /// is not free, nothing changes and the answer is false.
  bool place(const Polyomino& block, GridCell corner);

  /// Frees the cells that `place` took.
  void lift(const Polyomino& block, GridCell corner);

 private:
  void setFree(const Polyomino& block, GridCell corner, bool free);

  std::array<std::array<bool, kColumns>, kRows> free_{};
};

}  // namespace park
