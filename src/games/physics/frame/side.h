#pragma once

#include <string_view>

namespace park {

/// The way that something faces or moves.
enum class Side { Left, Right };

constexpr Side opposite(Side side) {
  return side == Side::Left ? Side::Right : Side::Left;
}

/// Along the x axis.
constexpr float signOf(Side side) {
  return side == Side::Left ? -1 : 1;
}

/// As it is written in the names of pictures.
constexpr std::string_view nameOf(Side side) {
  return side == Side::Left ? "left" : "right";
}

}  // namespace park
