#include "platform/graphics/image_filters.h"

#include <algorithm>

namespace park {
bool isOpaque(const Image& image) {
  return std::ranges::all_of(image.pixels, [](Color pixel) { return pixel.a == 255; });
}

void bleedEdges(Image& image) {
  const auto share = [](Color& one, Color& other) {
    if (one.a == 0 && other.a != 0) one = {other.r, other.g, other.b, 0};
    if (other.a == 0 && one.a != 0) other = {one.r, one.g, one.b, 0};
  };
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      if (x > 0) share(image.at(x, y), image.at(x - 1, y));
      if (y > 0) share(image.at(x, y), image.at(x, y - 1));
    }
  }
}

}  // namespace park
