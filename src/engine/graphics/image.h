#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/geometry.h"

namespace park {

/// Pixels in memory, row by row from the top.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<Color> pixels;

  Image() = default;
  Image(int width, int height, Color fill = kTransparent)
      : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill) {}

  Color& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
  const Color& at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
  Size size() const { return {width, height}; }
};

/// Half the size, rounded up.
Image halved(const Image& image);

/// Gives the transparent pixels along an outline their neighbour's colour. Smooth filtering mixes them in,
/// and would otherwise draw a dark fringe.
void bleedEdges(Image& image);

/// How often a picture of `pixels` that is shown at `viewSize` can be halved and still have at least
/// `density` pixels to a unit of the view.
int halvingsFor(Size pixels, Size viewSize, int density);

}  // namespace park
