// Where SDL puts a picture on the same whole pixels as the canvas, a frame must match it to a pixel.

#include "platform/graphics/likeness.h"

#include <array>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace park {
namespace {

/// A ground with a thin stripe, a block of a dark border round a light middle on it, and a soft edge of
/// `blur` pixels on the block's right.
Image frame(int left, int top, int width, Color middle = {120, 200, 90}, int blur = 0) {
  Image image(300, 200, {240, 230, 200});
  for (int x = 0; x < image.width; ++x) image.at(x, 150) = image.at(x, 151) = {40, 40, 120};
  constexpr int kHeight = 90;
  constexpr int kBorder = 4;
  for (int y = top; y < top + kHeight; ++y) {
    for (int x = left; x < left + width; ++x) {
      const int edge = std::min({x - left, y - top, left + width - 1 - x, top + kHeight - 1 - y});
      image.at(x, y) = edge < kBorder ? Color{30, 110, 40} : middle;
    }
  }
  for (int step = 1; step <= blur && width > 0; ++step) {
    for (int y = top; y < top + kHeight; ++y) {
      Color& pixel = image.at(left + width - 1 + step, y);
      const Color edge{30, 110, 40};
      const auto mix = [&](int a, int b) {
        return static_cast<std::uint8_t>(a + (b - a) * step / (blur + 1));
      };
      pixel = {mix(edge.r, pixel.r), mix(edge.g, pixel.g), mix(edge.b, pixel.b)};
    }
  }
  return image;
}

TEST(Likeness, WherePicturesArePlacedExactlyAnEdgeTwoPixelsAsideDepartsButNotWithinRoughPlaces) {
  const Image reference = frame(100, 40, 120);
  const std::array<PixelBox, 1> aroundTheBlock{{{90, 30, 140, 110}}};
  const std::array<PixelBox, 1> elsewhere{{{0, 0, 60, 60}}};
  struct Case {
    const char* what;
    Image drawn;
    bool departs;
    /// Where the block lies roughly placed.
    bool departsThere = false;
  };
  const std::vector<Case> cases{
      {"the same", reference, false},
      {"smoothed over a pixel", frame(100, 40, 120, {120, 200, 90}, 1), false},
      {"a pixel aside", frame(101, 41, 120), false},
      {"a pixel short", frame(100, 40, 119), false},
      {"slightly another shade", frame(100, 40, 120, {135, 215, 105}), false},
      {"two pixels aside", frame(102, 40, 120), true},
      {"two pixels lower", frame(100, 42, 120), true},
      {"two pixels short", frame(100, 40, 118), true},
      {"three pixels aside", frame(103, 43, 120), true},
      {"eight pixels aside", frame(108, 40, 120), true, true},
      {"another colour", frame(100, 40, 120, {200, 90, 90}), true, true},
      {"cut short by a third", frame(100, 40, 80), true, true},
      {"missing", frame(100, 40, 0), true, true},
  };
  for (const Case& test : cases) {
    for (const auto& [drawn, wanted, way] :
         {std::tuple{&test.drawn, &reference, ""}, std::tuple{&reference, &test.drawn, ", the other way"}}) {
      EXPECT_EQ(departure(*drawn, *wanted, elsewhere).has_value(), test.departs) << test.what << way;
      EXPECT_EQ(departure(*drawn, *wanted, aroundTheBlock).has_value(), test.departsThere)
          << test.what << way;
    }
  }
  const std::optional<Departure> aside = departure(frame(102, 40, 120), reference, elsewhere);
  ASSERT_TRUE(aside);
  EXPECT_GE(aside->box.x, 100 - 2);
  EXPECT_LE(aside->box.x + aside->box.width, 222 + 2);
}

}  // namespace
}  // namespace park
