#pragma once

#include <array>
#include <string_view>

namespace park {

/// Nine rows of nine blocks. Rows count from 0 at the top, columns from 0 at the left. A block is its kind: 1
/// to 8, or 0 for an empty cell.
class BlockBoard {
 public:
  static constexpr int kSide = 9;
  static constexpr int kCells = kSide * kSide;

  enum class Direction { Up, Down, Left, Right };
  struct Cell {
    int row;
    int column;
  };

  /// The cell at an index from 0, row by row.
  static constexpr Cell cellAt(int index) { return {index / kSide, index % kSide}; }

  /// From a digit or a dot for each cell, row by row, with a slash between rows.
  explicit BlockBoard(std::string_view rows);

  bool operator==(const BlockBoard&) const = default;

  int kindAt(Cell cell) const { return kinds_[cell.row][cell.column]; }
  /// Moves the whole column or row of a cell by one. The block pushed out at one end comes back in at the
  /// other.
  void shift(Cell cell, Direction direction);

 private:
  void oneColUp(int column);
  void oneColDown(int column);
  void oneRowLeft(int row);
  void oneRowRight(int row);

  std::array<std::array<int, kSide>, kSide> kinds_{};
};

}  // namespace park
