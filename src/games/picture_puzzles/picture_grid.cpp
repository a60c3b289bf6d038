/*
 * Works out cells from a board sprite: its bounding box and scale give their places, and its
 * unscaled pixel size gives the part of the texture that each one shows.
 */
#include "games/picture_puzzles/picture_grid.h"

namespace park {

PictureGrid::PictureGrid(const Sprite& board, int columns, int rows)
    : box_(board.boundingBox()),
      scale_(board.scale()),
      cellPixels_(board.size().width / columns, board.size().height / rows),
      columns_(columns) {}

Vec2 PictureGrid::centreOf(int cell) const {
  const int column = cell % columns_;
  const int row = cell / columns_;
  const Size size = cellPixels_ * scale_;
  // Rows count downwards while y grows upwards, hence the subtraction. With 6 columns, cell 8 is
  // column 2 of row 1, so its centre lies 2.5 cell widths from the left and 1.5 heights below the
  // top.
  return {box_.x + (column + 0.5f) * size.width, box_.top() - (row + 0.5f) * size.height};
}

Sprite* PictureGrid::addCell(Node* parent, std::string_view picture, int cell, Vec2 position) const {
  const int column = cell % columns_;
  const int row = cell / columns_;
  const auto [width, height] = cellPixels_;
  Sprite* const sprite = parent->addSprite(picture, position, {.scale = scale_});
  sprite->setTextureRect({column * width, row * height, width, height});
  return sprite;
}

}  // namespace park
