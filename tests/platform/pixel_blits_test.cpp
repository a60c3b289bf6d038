// The canvas's own copying, blending and stretching of pixels, against the same worked out for each pixel
// in floating point.

#include "platform/graphics/pixel_blits.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/sdl_handles.h"

namespace park {
namespace {

SurfaceHandle surfaceOf(int width, int height, Uint32 format = SDL_PIXELFORMAT_ARGB8888) {
  return SurfaceHandle(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, format));
}

std::uint32_t& at(SDL_Surface& surface, int x, int y) {
  return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface.pixels) + y * surface.pitch)[x];
}

int channel(std::uint32_t pixel, int shift) {
  return static_cast<int>(pixel >> shift & 0xff);
}

/// Varied pixels, with every kind of alpha: clear, opaque, and between, in runs and alone.
std::uint32_t sourcePixel(int x, int y) {
  const std::uint32_t alphas[] = {0, 255, 255, 255, 255, 128, 1, 254, 0, 0, 0, 0, 77};
  const auto alpha = alphas[(x * 3 + y) % 13];
  return alpha << 24 | static_cast<std::uint32_t>(x * 37 % 256) << 16 |
         static_cast<std::uint32_t>(y * 53 % 256) << 8 | static_cast<std::uint32_t>((x + y) * 11 % 256);
}

std::uint32_t targetPixel(int x, int y) {
  return static_cast<std::uint32_t>(x * 29 % 256) << 16 | static_cast<std::uint32_t>(y * 7 % 256) << 8 |
         static_cast<std::uint32_t>((x * y) % 256);
}

/// The blend of one pixel, its tinted colour and alpha rounded first.
std::uint32_t blended(std::uint32_t source, std::uint32_t target, Color tint) {
  const double alpha = std::round(channel(source, 24) * tint.a / 255.0) / 255;
  const auto mix = [&](int shift, std::uint8_t by) {
    const double from = std::round(channel(source, shift) * by / 255.0);
    return static_cast<std::uint32_t>(std::lround(from * alpha + channel(target, shift) * (1 - alpha)))
           << shift;
  };
  return 0xff000000 | mix(16, tint.r) | mix(8, tint.g) | mix(0, tint.b);
}

TEST(PixelBlits, BlendAndCopyEachPixelWithinTheClipAndNothingElse) {
  constexpr int kSize = 24;
  const auto source = surfaceOf(kSize, kSize);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) at(*source, x, y) = sourcePixel(x, y);
  }
  struct Case {
    const char* what;
    SDL_Rect from;
    SDL_Point to;
    SDL_Rect clip;
    Color tint;
    bool copied;
  };
  // Widths that leave every remainder of four, parts cut off by the clip and by the target's edges.
  const Case cases[] = {
      {"whole", {0, 0, kSize, kSize}, {3, 2}, {0, 0, 40, 30}, kWhite, false},
      {"a part, clipped", {5, 3, 13, 9}, {10, 7}, {12, 8, 7, 5}, kWhite, false},
      {"one pixel wide", {2, 0, 1, kSize}, {0, 0}, {0, 0, 40, 30}, kWhite, false},
      {"beyond the edges", {0, 0, kSize, kSize}, {-5, 20}, {0, 0, 40, 30}, kWhite, false},
      {"tinted", {1, 1, 19, 22}, {4, 4}, {0, 0, 40, 30}, {90, 200, 160, 255}, false},
      {"faded", {0, 0, 11, 7}, {0, 0}, {0, 0, 40, 30}, {255, 255, 255, 100}, false},
      {"copied", {3, 2, 17, 10}, {1, 9}, {2, 10, 30, 6}, kWhite, true},
  };
  for (const Case& test : cases) {
    for (const Uint32 format : {SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_ARGB8888}) {
      const auto target = surfaceOf(40, 30, format);
      ASSERT_TRUE(drawsDirectly(*target));
      for (int y = 0; y < target->h; ++y) {
        for (int x = 0; x < target->w; ++x) at(*target, x, y) = targetPixel(x, y);
      }
      if (test.copied) {
        copyPixels(*source, test.from, *target, test.to, test.clip);
      } else {
        blendPixels(*source, test.from, *target, test.to, test.clip, test.tint);
      }
      for (int y = 0; y < target->h; ++y) {
        for (int x = 0; x < target->w; ++x) {
          const SDL_Point point{x, y};
          const SDL_Rect placed{test.to.x, test.to.y, test.from.w, test.from.h};
          std::uint32_t expected = targetPixel(x, y);
          if (SDL_PointInRect(&point, &placed) && SDL_PointInRect(&point, &test.clip)) {
            const std::uint32_t from = sourcePixel(test.from.x + x - test.to.x, test.from.y + y - test.to.y);
            expected = test.copied ? from : blended(from, expected, test.tint);
          }
          // Where the source is clear the target's unused byte may be left or made opaque.
          const std::uint32_t mask = test.copied ? 0xffffffff : 0xffffff;
          ASSERT_EQ(at(*target, x, y) & mask, expected & mask)
              << test.what << " at " << x << ", " << y << " in " << SDL_GetPixelFormatName(format);
        }
      }
    }
  }
}

TEST(PixelBlits, StretchMixesTheFourNearestPixelsOfEachCentre) {
  const auto source = surfaceOf(31, 17);
  for (int y = 0; y < source->h; ++y) {
    for (int x = 0; x < source->w; ++x) at(*source, x, y) = sourcePixel(x, y) | (x * 8 % 256) << 24;
  }
  struct Case {
    SDL_Rect from;
    int width;
    int height;
  };
  const Case cases[] = {{{0, 0, 31, 17}, 31, 17}, {{0, 0, 31, 17}, 70, 40}, {{4, 3, 20, 10}, 23, 11},
                        {{0, 0, 31, 17}, 16, 9},  {{6, 0, 1, 17}, 5, 30},   {{0, 8, 31, 1}, 45, 3},
                        {{2, 2, 9, 9}, 1, 1}};
  for (int index = 0; index < 2 * static_cast<int>(std::size(cases)); ++index) {
    const Case& test = cases[index / 2];
    const bool swapped = index % 2 == 1;
    const auto target = surfaceOf(test.width, test.height);
    stretchPixels(*source, test.from, *target, swapped);
    const std::string what = std::to_string(test.from.w) + " x " + std::to_string(test.from.h) + " to " +
                             std::to_string(test.width) + " x " + std::to_string(test.height) +
                             (swapped ? ", swapped" : "");
    const auto sample = [](int index, int count, int start, int length) {
      const double at = std::clamp((index + 0.5) * length / count - 0.5, 0.0, length - 1.0);
      const int first = std::min(static_cast<int>(at), length - 1);
      return std::pair{start + first, at - first};
    };
    for (int y = 0; y < test.height; ++y) {
      const auto [row, down] = sample(y, test.height, test.from.y, test.from.h);
      for (int x = 0; x < test.width; ++x) {
        const auto [column, across] = sample(x, test.width, test.from.x, test.from.w);
        const int right = std::min(column + 1, test.from.x + test.from.w - 1);
        const int below = std::min(row + 1, test.from.y + test.from.h - 1);
        for (const int shift : {0, 8, 16, 24}) {
          const int from = swapped && shift != 8 && shift != 24 ? 16 - shift : shift;
          const auto value = [&](int px, int py) { return channel(at(*source, px, py), from); };
          const double expected =
              (value(column, row) * (1 - across) + value(right, row) * across) * (1 - down) +
              (value(column, below) * (1 - across) + value(right, below) * across) * down;
          // The two directions are rounded each, and their shares to 1/256.
          ASSERT_NEAR(channel(at(*target, x, y), shift), expected, 2.0)
              << what << " at " << x << ", " << y << ", the byte from bit " << shift;
        }
      }
    }
  }
}

TEST(PixelBlits, AMostlyClearPictureIsStretchedAndBlendedWithinItsRunsAlone) {
  // A band across a clear picture, as a turned one is, with a clear row and a row with one pixel.
  const auto source = surfaceOf(40, 30);
  SDL_FillRect(source.get(), nullptr, 0x00ffffff);
  for (int y = 0; y < source->h; ++y) {
    for (int x = 0; x < source->w; ++x) {
      if (y != 12 && y != 25 && std::abs(x - y - 5) < 4) at(*source, x, y) = sourcePixel(x, y) | 0x80000000;
    }
  }
  at(*source, 39, 12) = 0xff102030;
  const std::vector<park::Run> runs = runsOf(*source);
  EXPECT_EQ(runs[0].first, 2);
  EXPECT_EQ(runs[0].end, 9);
  EXPECT_EQ(runs[12].first, 39);
  EXPECT_EQ(runs[25].first, runs[25].end);
  for (const auto& [width, height] : {std::pair{47, 35}, std::pair{40, 30}, std::pair{33, 26}}) {
    const auto whole = surfaceOf(width, height);
    const auto withinRuns = surfaceOf(width, height);
    std::vector<park::Run> targetRuns;
    stretchPixels(*source, {0, 0, 40, 30}, *whole);
    stretchPixels(*source, {0, 0, 40, 30}, *withinRuns, false, runs, &targetRuns);
    ASSERT_EQ(targetRuns.size(), static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        const std::uint32_t expected = at(*whole, x, y);
        const std::uint32_t got = at(*withinRuns, x, y);
        const std::string where =
            std::to_string(width) + " wide, at " + std::to_string(x) + ", " + std::to_string(y);
        if (expected >> 24 != 0) {
          ASSERT_EQ(got, expected) << where;
          ASSERT_TRUE(x >= targetRuns[y].first && x < targetRuns[y].end) << where;
        } else {
          ASSERT_EQ(got >> 24, 0u) << where;
        }
      }
    }
    // Blending within the runs leaves out only clear pixels.
    const auto blendedWhole = surfaceOf(60, 50, SDL_PIXELFORMAT_RGB888);
    const auto blendedWithin = surfaceOf(60, 50, SDL_PIXELFORMAT_RGB888);
    for (SDL_Surface* target : {blendedWhole.get(), blendedWithin.get()}) {
      for (int y = 0; y < target->h; ++y) {
        for (int x = 0; x < target->w; ++x) at(*target, x, y) = targetPixel(x, y);
      }
    }
    const SDL_Rect part{2, 3, width - 4, height - 5};
    blendPixels(*withinRuns, part, *blendedWhole, {5, 4}, {0, 0, 60, 50});
    blendPixels(*withinRuns, part, *blendedWithin, {5, 4}, {0, 0, 60, 50}, kWhite, targetRuns);
    for (int y = 0; y < 50; ++y) {
      for (int x = 0; x < 60; ++x) {
        ASSERT_EQ(at(*blendedWithin, x, y) & 0xffffff, at(*blendedWhole, x, y) & 0xffffff)
            << width << " wide, blended at " << x << ", " << y;
      }
    }
  }
}

}  // namespace
}  // namespace park
