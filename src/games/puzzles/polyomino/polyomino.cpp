/*
 * Holds the shapes of the blocks as lists of covered cells, turns them, and works out where those
 * cells lie in the view. A `Polyomino` knows nothing of pixels. `Game4BlockSquare` spreads its
 * grid over a box, and is a snapshot that has to be made again after the block moves or turns.
 */
#include "games/puzzles/polyomino/polyomino.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

namespace park {
namespace {

// Half the side of a cell as it is shown.
constexpr float kPickReach = 25.2f;

// The shapes before any turn, top row first, in the order of PolyominoShape.
const std::array<std::vector<std::string_view>, 8> kPatterns{{
    {"#"},
    {"#", "#"},
    {"##", "#."},
    {".#.", "###"},
    {"##", "##"},
    {"##", "#.", "#."},
    {".##", ".#.", "##."},
    {"###", ".#.", ".#."},
}};

}  // namespace

Polyomino::Polyomino(PolyominoShape shape) {
  // The shapes count from 1 and the patterns from 0: `Corner` is 3 and reads entry 2.
  const auto& pattern = kPatterns[static_cast<int>(shape) - 1];
  rows_ = static_cast<int>(pattern.size());
  columns_ = static_cast<int>(pattern.front().size());
  for (int row = 0; row < rows_; ++row) {
    for (int column = 0; column < columns_; ++column) {
      if (pattern[row][column] == '#') cells_.push_back({column, row});
    }
  }
}

void Polyomino::turnClockwise() {
  // Uses the height from before the turn, so the swap has to come last. In an upright domino, 2
  // rows high, (0, 0) goes to (1, 0) and (0, 1) to (0, 0).
  for (GridCell& cell : cells_) cell = {rows_ - 1 - cell.row, cell.column};
  std::swap(columns_, rows_);
}

Game4BlockSquare::Game4BlockSquare(const Polyomino& block, const Rect& box) {
  calcateInfo(block, box);
}

void Game4BlockSquare::calcateInfo(const Polyomino& block, const Rect& box) {
  const float cellWidth = box.width / block.columns();
  const float cellHeight = box.height / block.rows();
  // The view's y grows upwards while rows count downwards, hence the minus signs.
  leftTopSquarePosition_ = {box.x + cellWidth / 2, box.y + box.height - cellHeight / 2};
  for (const GridCell cell : block.cells()) {
    squarePositionMap_.push_back(leftTopSquarePosition_ +
                                 Vec2{cell.column * cellWidth, -cell.row * cellHeight});
  }
}

bool Game4BlockSquare::covers(Vec2 point) const {
  return std::ranges::any_of(squarePositionMap_,
                             [&](Vec2 centre) { return axisDistance(point, centre) < kPickReach; });
}

}  // namespace park
