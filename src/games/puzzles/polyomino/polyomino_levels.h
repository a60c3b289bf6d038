#pragma once

#include <vector>

#include "games/puzzles/polyomino/polyomino_board.h"

namespace park {

inline constexpr int kPolyominoGates = 24;

struct PolyominoLevel {
  PolyominoBoard::Figure figure;
  /// In the order in which they are piled up: the last lies on top.
  std::vector<PolyominoShape> blocks;
};

/// `gate` counts from 1.
const PolyominoLevel& polyominoLevel(int gate);

}  // namespace park
