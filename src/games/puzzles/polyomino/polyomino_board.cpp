/*
 * Keeps one flag for each cell, true while the cell belongs to the figure and is uncovered. Cells
 * outside the figure start as false, so they refuse blocks just as covered ones do, and the game
 * is won when no flag is left.
 */
#include "games/puzzles/polyomino/polyomino_board.h"

#include <algorithm>

namespace park {

std::vector<GridCell> PolyominoBoard::cells() {
  std::vector<GridCell> cells;
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) cells.push_back({column, row});
  }
  return cells;
}

PolyominoBoard::PolyominoBoard(const Figure& figure) {
  for (const auto [column, row] : cells()) free_[row][column] = figure[row][column] == '#';
}

bool PolyominoBoard::isFree(GridCell cell) const {
  if (cell.column < 0 || cell.column >= kColumns || cell.row < 0 || cell.row >= kRows) return false;
  return free_[cell.row][cell.column];
}

bool PolyominoBoard::isGameWin() const {
  return std::ranges::none_of(cells(), [this](GridCell cell) { return isFree(cell); });
}

bool PolyominoBoard::place(const Polyomino& block, GridCell corner) {
  // All cells are tested before one changes, so a refused block leaves no trace.
  const bool fits = std::ranges::all_of(block.cells(), [&](GridCell cell) { return isFree(corner + cell); });
  if (fits) setFree(block, corner, false);
  return fits;
}

// Nothing is checked here: the block must lie as it did when `place` accepted it at this corner.
void PolyominoBoard::lift(const Polyomino& block, GridCell corner) {
  setFree(block, corner, true);
}

void PolyominoBoard::setFree(const Polyomino& block, GridCell corner, bool free) {
  for (const GridCell cell : block.cells()) {
    free_[corner.row + cell.row][corner.column + cell.column] = free;
  }
}

}  // namespace park
