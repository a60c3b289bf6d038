#include "platform/graphics/image_filters.h"

#include <algorithm>

namespace park {

bool isOpaque(const Image& image) {
  return std::ranges::all_of(image.pixels, [](Color pixel) { return pixel.a == 255; });
}

namespace {

/// Whether every pixel of row `y` from `left` up to `right` is opaque. Reads the whole run without a branch,
/// which is quicker than stopping early.
bool opaqueAlong(const Image& image, int y, int left, int right) {
  const Color* const row = &image.at(0, y);
  std::uint8_t all = 255;
  for (int x = left; x < right; ++x) all &= row[x].a;
  return all == 255;
}

}  // namespace

SDL_Rect opaquePart(const Image& image) {
  const int middleX = image.width / 2;
  const int middleY = image.height / 2;
  if (image.pixels.empty() || image.at(middleX, middleY).a != 255) return {};
  int left = middleX;
  int right = middleX + 1;
  while (left > 0 && image.at(left - 1, middleY).a == 255) --left;
  while (right < image.width && image.at(right, middleY).a == 255) ++right;
  int top = middleY;
  int bottom = middleY + 1;
  while (top > 0 && opaqueAlong(image, top - 1, left, right)) --top;
  while (bottom < image.height && opaqueAlong(image, bottom, left, right)) ++bottom;
  return {left, top, right - left, bottom - top};
}

}  // namespace park
