#pragma once

#include <string_view>

#include "engine/graphics/sprite.h"

namespace park {

/// Cuts a picture into equal cells that cover a board. Cells count from 0, row by row from the top left.
class PictureGrid {
 public:
  /// The pictures to be cut have the pixel size of the board's.
  PictureGrid(const Sprite& board, int columns, int rows);

  /// In the space of the board's parent.
  Vec2 centreOf(int cell) const;
  /// Adds a sprite that shows one cell of `picture` at the board's scale.
  Sprite* addCell(Node* parent, std::string_view picture, int cell, Vec2 position) const;

 private:
  Rect box_;
  Scale scale_;
  Size cellPixels_;
  int columns_;
};

}  // namespace park
