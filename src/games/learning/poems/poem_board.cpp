/*
 * Judges a character dropped on a slot by comparing its text with the poem's own, and remembers
 * the filled slots until none is left.
 */
#include "games/learning/poems/poem_board.h"

#include <algorithm>
#include <utility>

namespace park {

PoemBoard::PoemBoard(std::vector<std::string> characters)
    : characters_(std::move(characters)), placed_(characters_.size()) {}

PoemBoard::Drop PoemBoard::drop(const std::string& character, int slot) {
  // Tested before the text, so even a matching character gets SlotTaken on a filled slot.
  if (placed_[slot]) return Drop::SlotTaken;
  if (character != characters_[slot]) return Drop::Wrong;
  placed_[slot] = true;
  return Drop::Right;
}

bool PoemBoard::isAnswerFinish() const {
  return std::ranges::count(placed_, false) == 0;
}

}  // namespace park
