#pragma once

#include <vector>

#include "engine/core/geometry.h"

namespace park {

/// The crossings of columns and rows, both given as percentages of the view: row by row, in the order given.
inline std::vector<Vec2> grid(const std::vector<float>& columns, const std::vector<float>& rows) {
  std::vector<Vec2> places;
  for (const float y : rows) {
    for (const float x : columns) places.push_back(percent(x, y));
  }
  return places;
}

}  // namespace park
