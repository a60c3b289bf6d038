// Without a GPU, a picture tilted about an upright or a level line is copied in strips, not filled as
// triangles. These draw tilted meshes and compare them with the tilt worked out for every pixel.

#include <algorithm>
#include <array>
#include <cstdlib>

#include <gtest/gtest.h>

#include "platform/graphics/sdl_canvas.h"
#include "platform/graphics/sdl_images.h"

namespace park {
namespace {

constexpr int kWidth = 900;
constexpr int kHeight = 540;

constexpr float kEyeDistance = 1100;
constexpr float kDensity = kWidth / kView.width;

/// A grid of squares, each of its own colour, so that a part shown in the wrong place shows.
Color patternAt(Vec2 point) {
  const int column = static_cast<int>(point.x / 20);
  const int row = static_cast<int>(point.y / 20);
  return {static_cast<std::uint8_t>(column * 6), static_cast<std::uint8_t>(row * 10),
          static_cast<std::uint8_t>((column + row) % 2 * 200 + 30)};
}

void drawPattern(Canvas& canvas) {
  for (float x = 0; x < kView.width; x += 20) {
    for (float y = 0; y < kView.height; y += 20) canvas.fillRect({x, y, 20, 20}, {}, patternAt({x, y}));
  }
}

std::uint8_t shadeOf(float degrees) {
  return static_cast<std::uint8_t>(255 * (0.6f + 0.4f * std::abs(cosDegrees(degrees))));
}

/// The view turned by `degrees` about its upright or level middle line, in perspective and shaded, as cells
/// of two triangles; `asQuads` gives each cell's corners as 0, 1, 2 and 0, 2, 3, else as 0, 1, 2 and 2, 3, 0.
std::vector<Vertex> tilted(float degrees, bool upright, bool asQuads) {
  const auto place = [&](Vec2 point) {
    const Vec2 offset = point - kViewCentre;
    const float depth = (upright ? offset.x : offset.y) * sinDegrees(degrees);
    const float narrowing = cosDegrees(degrees);
    const Vec2 turned = upright ? Vec2{offset.x * narrowing, offset.y} : Vec2{offset.x, offset.y * narrowing};
    const std::uint8_t level = shadeOf(degrees);
    return Vertex{
        kViewCentre + turned * (kEyeDistance / (kEyeDistance + depth)), point, {level, level, level}};
  };
  std::vector<Vertex> mesh;
  for (int row = 0; row < 12; ++row) {
    for (int column = 0; column < 16; ++column) {
      const Rect cell{50.0f * static_cast<float>(column), 40.0f * static_cast<float>(row), 50, 40};
      const std::array quad{place(cell.origin()), place({cell.right(), cell.y}),
                            place({cell.right(), cell.top()}), place({cell.x, cell.top()})};
      for (const int corner : asQuads ? std::array{0, 1, 2, 0, 2, 3} : std::array{0, 1, 2, 2, 3, 0})
        mesh.push_back(quad[corner]);
    }
  }
  return mesh;
}

/// The same tilt worked out for the middle of every pixel.
Image trueTilt(float degrees, bool upright) {
  Image image(kWidth, kHeight, kBlack);
  const float sine = sinDegrees(degrees);
  const float cosine = cosDegrees(degrees);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const Vec2 shown = Vec2{(static_cast<float>(x) + 0.5f) / kDensity,
                              kView.height - (static_cast<float>(y) + 0.5f) / kDensity} -
                         kViewCentre;
      // Along the turned axis, shown = offset * cosine * eye / (eye + offset * sine).
      const float along = upright ? shown.x : shown.y;
      const float offset = along * kEyeDistance / (cosine * kEyeDistance - along * sine);
      const float scale = kEyeDistance / (kEyeDistance + offset * sine);
      const Vec2 point =
          kViewCentre + (upright ? Vec2{offset, shown.y / scale} : Vec2{shown.x / scale, offset});
      if (point.x < 0 || point.y < 0 || point.x >= kView.width || point.y >= kView.height) continue;
      const Color colour = patternAt(point);
      const auto shaded = [&](std::uint8_t value) {
        return static_cast<std::uint8_t>(value * shadeOf(degrees) / 255);
      };
      image.at(x, y) = {shaded(colour.r), shaded(colour.g), shaded(colour.b)};
    }
  }
  return image;
}

/// The mesh drawn in a view that is letterboxed, as on a full screen, and what lies outside it.
std::pair<Image, int> drawn(const std::vector<Vertex>& mesh) {
  constexpr SDL_Rect kViewport{120, 70, kWidth, kHeight};
  const SurfaceHandle surface(
      SDL_CreateRGBSurfaceWithFormat(0, kWidth + 240, kHeight + 140, 32, SDL_PIXELFORMAT_RGB888));
  const RendererHandle renderer(SDL_CreateSoftwareRenderer(surface.get()));
  SdlCanvas canvas(*renderer, SdlCanvas::Drawing::Software);
  canvas.drawFrame(
      kViewport, [&] { canvas.warped(mesh, [&] { drawPattern(canvas); }); }, surface.get());
  SDL_RenderFlush(renderer.get());
  const Image whole = copyPixels(*surface).value_or(Image{});
  Image view(kWidth, kHeight);
  int outside = 0;
  for (int y = 0; y < whole.height; ++y) {
    for (int x = 0; x < whole.width; ++x) {
      const SDL_Point point{x, y};
      if (SDL_PointInRect(&point, &kViewport)) {
        view.at(x - kViewport.x, y - kViewport.y) = whole.at(x, y);
      } else if (whole.at(x, y).r + whole.at(x, y).g + whole.at(x, y).b > 0) {
        ++outside;
      }
    }
  }
  return {view, outside};
}

/// How many pixels of `image` have none of the same colour in `other` within two pixels. What lies past the
/// edge of `other` is cut off, so it may be anything.
int unmatched(const Image& image, const Image& other) {
  const auto close = [](const Color& a, const Color& b) {
    return std::abs(a.r - b.r) <= 2 && std::abs(a.g - b.g) <= 2 && std::abs(a.b - b.b) <= 2;
  };
  int count = 0;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      bool found = false;
      for (int dy = -2; dy <= 2 && !found; ++dy) {
        for (int dx = -2; dx <= 2 && !found; ++dx) {
          const int nx = x + dx;
          const int ny = y + dy;
          found = nx < 0 || ny < 0 || nx >= other.width || ny >= other.height ||
                  close(image.at(x, y), other.at(nx, ny));
        }
      }
      count += found ? 0 : 1;
    }
  }
  return count;
}

TEST(WarpBands, ATiltIsCopiedInStripsWithinTwoPixelsOfTheTruth) {
  for (const auto& [degrees, upright] : {std::pair{20.0f, true},
                                         {55.0f, true},
                                         {84.0f, true},
                                         {-40.0f, true},
                                         {30.0f, false},
                                         {70.0f, false}}) {
    SCOPED_TRACE(testing::Message() << degrees
                                    << (upright ? " degrees about the upright" : " about the level"));
    const auto [strips, outside] = drawn(tilted(degrees, upright, true));
    const Image truth = trueTilt(degrees, upright);
    EXPECT_EQ(outside, 0);
    ASSERT_EQ(strips.pixels.size(), truth.pixels.size());
    // Where the picture is squeezed tenfold, which of its pixels a pixel shows is a matter of rounding, so a
    // few may differ; a part out of place, a seam or a wrong shade is a line or more.
    EXPECT_LT(unmatched(strips, truth), 10);
    EXPECT_LT(unmatched(truth, strips), 10);
  }
}

TEST(WarpBands, AMirroredTiltStaysTriangles) {
  for (const auto& [degrees, upright] : {std::pair{120.0f, true}, {150.0f, false}}) {
    SCOPED_TRACE(testing::Message() << degrees
                                    << (upright ? " degrees about the upright" : " about the level"));
    const Image strips = drawn(tilted(degrees, upright, true)).first;
    const Image triangles = drawn(tilted(degrees, upright, false)).first;
    EXPECT_EQ(strips.pixels, triangles.pixels);
  }
}

}  // namespace
}  // namespace park
