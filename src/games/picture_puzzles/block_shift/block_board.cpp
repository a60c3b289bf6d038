/*
 * Reads a board from text and turns a whole row or column by one place. Each turn is a rotation,
 * so no block is lost or added.
 */
#include "games/picture_puzzles/block_shift/block_board.h"

#include <algorithm>
#include <utility>

namespace park {

BlockBoard::BlockBoard(std::string_view rows) {
  for (int index = 0; index < kCells; ++index) {
    const auto [row, column] = cellAt(index);
    // A row takes ten characters with its slash, so row 2, column 3 is at 23. Text that is too
    // short makes at() throw.
    const char sign = rows.at(row * (kSide + 1) + column);
    kinds_[row][column] = sign == '.' ? 0 : sign - '0';
  }
}

void BlockBoard::shift(Cell cell, Direction direction) {
  switch (direction) {
    case Direction::Up:
      return oneColUp(cell.column);
    case Direction::Down:
      return oneColDown(cell.column);
    case Direction::Left:
      return oneRowLeft(cell.row);
    case Direction::Right:
      return oneRowRight(cell.row);
  }
}

void BlockBoard::oneColUp(int column) {
  // The swaps carry the top block down to the bottom: 1, 2, 3 becomes 2, 3, 1.
  for (int row = 1; row < kSide; ++row) std::swap(kinds_[row - 1][column], kinds_[row][column]);
}

void BlockBoard::oneColDown(int column) {
  for (int row = kSide - 1; row > 0; --row) std::swap(kinds_[row - 1][column], kinds_[row][column]);
}

void BlockBoard::oneRowLeft(int row) {
  std::ranges::rotate(kinds_[row], kinds_[row].begin() + 1);
}

void BlockBoard::oneRowRight(int row) {
  std::ranges::rotate(kinds_[row], kinds_[row].end() - 1);
}

}  // namespace park
