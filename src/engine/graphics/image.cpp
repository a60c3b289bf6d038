/*
 * Shrinks pictures by whole halvings and prepares their outlines for smooth filtering. Callers ask
 * halvingsFor() how many halvings a shown size allows and call halved() that often.
 */
#include "engine/graphics/image.h"

#include <algorithm>
#include <cmath>

namespace park {
namespace {

/// Each colour counts as much as it is opaque.
Color mixed(Color p, Color q, Color r, Color s) {
  // Most of a picture is opaque, and is spared the divisions.
  if ((p.a & q.a & r.a & s.a) == 255) {
    const auto mean = [](int sum) { return static_cast<std::uint8_t>(sum / 4); };
    return {mean(p.r + q.r + r.r + s.r), mean(p.g + q.g + r.g + s.g), mean(p.b + q.b + r.b + s.b)};
  }
  // Weighting by alpha keeps clear pixels from darkening the result: one opaque red pixel and
  // three clear ones give pure red with alpha (255 + 2) / 4 = 64.
  const int alpha = p.a + q.a + r.a + s.a;
  if (alpha == 0) return kTransparent;
  const auto mean = [&](std::uint8_t Color::*channel) {
    return static_cast<std::uint8_t>(
        (p.*channel * p.a + q.*channel * q.a + r.*channel * r.a + s.*channel * s.a) / alpha);
  };
  return {mean(&Color::r), mean(&Color::g), mean(&Color::b), static_cast<std::uint8_t>((alpha + 2) / 4)};
}

}  // namespace

Image halved(const Image& image) {
  Image half((image.width + 1) / 2, (image.height + 1) / 2);
  for (int y = 0; y < half.height; ++y) {
    // With an odd side the last row or column is paired with itself: a width of 5 gives 3, and the
    // third pixel reads column 4 twice.
    const int below = std::min(2 * y + 1, image.height - 1);
    for (int x = 0; x < half.width; ++x) {
      const int right = std::min(2 * x + 1, image.width - 1);
      half.at(x, y) = mixed(image.at(2 * x, 2 * y), image.at(right, 2 * y), image.at(2 * x, below),
                            image.at(right, below));
    }
  }
  return half;
}

void bleedEdges(Image& image) {
  const auto share = [](Color& one, Color& other) {
    // Alpha stays 0, so a filled pixel is no source for others and the colour spreads by one pixel
    // only.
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

int halvingsFor(Size pixels, Size viewSize, int density) {
  int halvings = 0;
  // With both sides at 0 the loop below would never end.
  if (viewSize.width <= 0 || viewSize.height <= 0) return halvings;
  const auto halve = [](float length) { return std::ceil(length / 2); };
  // For 400 x 400 pixels shown at 100 x 100 with density 1, the sides go 400, 200, 100, which
  // makes two halvings.
  for (; pixels.width >= 2 * density * viewSize.width && pixels.height >= 2 * density * viewSize.height;
       ++halvings) {
    pixels = {halve(pixels.width), halve(pixels.height)};
  }
  return halvings;
}

}  // namespace park
