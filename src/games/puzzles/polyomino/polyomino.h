#pragma once

#include <vector>

#include "engine/core/geometry.h"

namespace park {

/// A square of the board or of a block's grid, counted from 0 at the top left.
struct GridCell {
  int column = 0;
  int row = 0;

  GridCell operator+(GridCell other) const { return {column + other.column, row + other.row}; }
  bool operator==(const GridCell&) const = default;
};

/// The values number the blocks' pictures.
enum class PolyominoShape { Single = 1, Domino, Corner, SmallT, Square, L, S, BigT };

/// A polyomino as it lies at the moment: the smallest grid round it, and the cells that it covers.
class Polyomino {
 public:
  explicit Polyomino(PolyominoShape shape);

  void turnClockwise();

  int columns() const { return columns_; }
  int rows() const { return rows_; }
  const std::vector<GridCell>& cells() const { return cells_; }

 private:
  int columns_ = 0;
  int rows_ = 0;
  std::vector<GridCell> cells_;
};

/// Where the cells of a block are when its grid fills a box of the view.
class Game4BlockSquare {
 public:
  Game4BlockSquare(const Polyomino& block, const Rect& box);

  /// The centre of the grid's top left cell, whether the block covers it or not.
  Vec2 leftTopSquarePosition() const { return leftTopSquarePosition_; }

  /// Whether `point` is on a covered cell, and not in an empty corner of the grid.
  bool covers(Vec2 point) const;

 private:
  void calcateInfo(const Polyomino& block, const Rect& box);

  Vec2 leftTopSquarePosition_;
  /// The centres of the covered cells.
  std::vector<Vec2> squarePositionMap_;
};

}  // namespace park
