#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

#include "engine/core/geometry.h"

namespace park {

/// Where each piece of a jigsaw belongs, and which are there already. Pieces count from 0.
class JigsawBoard {
 public:
  void addPiece(Vec2 home) { pieces_.push_back({home}); }

  Vec2 home(std::size_t piece) const { return pieces_[piece].home; }
  bool isPlaced(std::size_t piece) const { return pieces_[piece].placed; }
  bool isWin() const { return std::ranges::all_of(pieces_, &Piece::placed); }

  /// Lets go of a piece with its centre at `point`, and says whether it snaps home.
  bool drop(std::size_t piece, Vec2 point) {
    pieces_[piece].placed = isNear(home(piece), point);
    return isPlaced(piece);
  }

 private:
  struct Piece {
    Vec2 home;
    bool placed = false;
  };

  static constexpr float kSnapDistance = 20;

  static bool isNear(Vec2 a, Vec2 b) { return axisDistance(a, b) <= kSnapDistance; }

  std::vector<Piece> pieces_;
};

}  // namespace park
