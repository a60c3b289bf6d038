#pragma once

#include "games/picture_puzzles/block_shift/block_board.h"

namespace park {

inline constexpr int kBlockLevels = 18;

/// The same blocks twice: as they are to lie, and as they lie at first.
struct BlockLevel {
  BlockBoard target;
  BlockBoard start;
};

/// From 1 to `kBlockLevels`.
BlockLevel blockLevel(int level);

}  // namespace park
