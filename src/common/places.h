#pragma once

#include <vector>

#include "engine/core/geometry.h"

namespace park {

// Anchors: the point of a node's box that lies at its position.
inline constexpr Vec2 kLeftMiddle{0, 0.5f};
inline constexpr Vec2 kRightMiddle{1, 0.5f};
inline constexpr Vec2 kBottomCentre{0.5f, 0};

/// The crossings of columns and rows, both given as percentages of the view: row by row, in the order given.
inline std::vector<Vec2> grid(const std::vector<float>& columns, const std::vector<float>& rows) {
  std::vector<Vec2> places;
  for (const float y : rows) {
    for (const float x : columns) places.push_back(percent(x, y));
  }
  return places;
}

}  // namespace park
