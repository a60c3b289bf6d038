/*
 * Pixel filters for images whose colours are not premultiplied by alpha, which is why fully
 * transparent pixels need special care in both halved() and bleedEdges().
 */
#include "platform/image_filters.h"

#include <algorithm>

namespace park {

bool isOpaque(const Image& image) {
  return std::ranges::all_of(image.pixels, [](Color pixel) { return pixel.a == 255; });
}

// Odd sizes round up, and the last column or row then counts twice: a width of 5 gives 3.
Image halved(const Image& image) {
  Image half((image.width + 1) / 2, (image.height + 1) / 2);
  for (int y = 0; y < half.height; ++y) {
    const int below = std::min(2 * y + 1, image.height - 1);
    for (int x = 0; x < half.width; ++x) {
      const int right = std::min(2 * x + 1, image.width - 1);
      int red = 0;
      int green = 0;
      int blue = 0;
      int alpha = 0;
      for (const Color pixel :
           {image.at(2 * x, 2 * y), image.at(right, 2 * y), image.at(2 * x, below), image.at(right, below)}) {
        // Weighting by alpha keeps transparent pixels from tinting the result: one opaque pixel of
        // red 255 among three clear ones gives red 255 and alpha (255 + 2) / 4 = 64.
        red += pixel.r * pixel.a;
        green += pixel.g * pixel.a;
        blue += pixel.b * pixel.a;
        alpha += pixel.a;
      }
      if (alpha == 0) continue;
      const auto byte = [](int value) { return static_cast<std::uint8_t>(value); };
      half.at(x, y) = {byte(red / alpha), byte(green / alpha), byte(blue / alpha), byte((alpha + 2) / 4)};
    }
  }
  return half;
}

void bleedEdges(Image& image) {
  const auto share = [](Color& one, Color& other) {
    // Alpha stays 0, so a borrowed colour is not passed on and spreads by one pixel only.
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
