// The canvas's own copying, blending and stretching of pixels, against the same worked out for each pixel
// in floating point.

#include "platform/graphics/pixel_blits.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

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
  for (const Case& test : cases) {
    const auto target = surfaceOf(test.width, test.height);
    stretchPixels(*source, test.from, *target);
    const std::string what = std::to_string(test.from.w) + " x " + std::to_string(test.from.h) + " to " +
                             std::to_string(test.width) + " x " + std::to_string(test.height);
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
          const auto value = [&](int px, int py) { return channel(at(*source, px, py), shift); };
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

}  // namespace
}  // namespace park
