#include "platform/graphics/image_filters.h"

#include <algorithm>

namespace park {

bool isOpaque(const Image& image) {
  return std::ranges::all_of(image.pixels, [](Color pixel) { return pixel.a == 255; });
}

namespace {

bool opaqueAt(const Image& image, int x, int y) {
  return image.at(x, y).a == 255;
}

/// The opaque run of row `y` that holds `x`, as its first pixel and the one after its last.
std::pair<int, int> runAround(const Image& image, int x, int y) {
  int left = x;
  int right = x + 1;
  while (left > 0 && opaqueAt(image, left - 1, y)) --left;
  while (right < image.width && opaqueAt(image, right, y)) ++right;
  return {left, right};
}

long areaOf(const SDL_Rect& rect) {
  return static_cast<long>(rect.w) * rect.h;
}

}  // namespace

SDL_Rect opaquePart(const Image& image) {
  const int middleX = image.width / 2;
  const int middleY = image.height / 2;
  if (image.pixels.empty() || !opaqueAt(image, middleX, middleY)) return {};

  // The middle row's run, with the rows above and below it that are opaque all along it.
  const auto [left, right] = runAround(image, middleX, middleY);
  const auto opaqueAlong = [&](int y) {
    const Color* const row = &image.at(0, y);
    return std::all_of(row + left, row + right, [](Color pixel) { return pixel.a == 255; });
  };
  int top = middleY;
  int bottom = middleY + 1;
  while (top > 0 && opaqueAlong(top - 1)) --top;
  while (bottom < image.height && opaqueAlong(bottom)) ++bottom;
  const SDL_Rect across{left, top, right - left, bottom - top};

  // The middle column's run, narrowed to what each of its rows has opaque about the middle. Read by rows.
  int columnTop = middleY;
  int columnBottom = middleY + 1;
  while (columnTop > 0 && opaqueAt(image, middleX, columnTop - 1)) --columnTop;
  while (columnBottom < image.height && opaqueAt(image, middleX, columnBottom)) ++columnBottom;
  int narrowLeft = 0;
  int narrowRight = image.width;
  for (int y = columnTop; y < columnBottom; ++y) {
    const auto [rowLeft, rowRight] = runAround(image, middleX, y);
    narrowLeft = std::max(narrowLeft, rowLeft);
    narrowRight = std::min(narrowRight, rowRight);
  }
  const SDL_Rect down{narrowLeft, columnTop, narrowRight - narrowLeft, columnBottom - columnTop};
  return areaOf(down) > areaOf(across) ? down : across;
}

}  // namespace park
