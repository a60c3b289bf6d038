#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/graphics/sprite.h"
#include "support/game_test.h"

namespace park {

/// The shown cells of a cut picture, in the order in which they belong: row by row from the top left.
inline std::vector<const Sprite*> inPictureOrder(const std::vector<ShownNode>& cells) {
  std::vector<const Sprite*> sprites;
  for (const ShownNode& cell : cells) sprites.push_back(static_cast<const Sprite*>(cell.node));
  std::ranges::sort(sprites, {}, [](const Sprite* sprite) {
    return std::pair(sprite->textureRect().y, sprite->textureRect().x);
  });
  return sprites;
}

/// Where a cell has to lie for the picture to look right on a board of the same pixel size.
inline Vec2 rightPlace(const Sprite& cell, const Rect& board) {
  const Vec2 inPicture = cell.textureRect().centre() * cell.scale().x;
  return {board.x + inPicture.x, board.top() - inPicture.y};
}

}  // namespace park
