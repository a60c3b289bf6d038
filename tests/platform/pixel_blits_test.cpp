// The canvas's own copying, blending and stretching of pixels, against the same worked out for each pixel
// in floating point.

#include "platform/graphics/pixel_blits.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/sdl_handles.h"

namespace park {
namespace {

// The pixels start as zero. Both formats used here have 32 bits, which `at` relies on; RGB888 has
// no alpha, its top byte being unused, so it stands for an opaque target.
SurfaceHandle surfaceOf(int width, int height, Uint32 format = SDL_PIXELFORMAT_ARGB8888) {
  return SurfaceHandle(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, format));
}

// The pitch is in bytes and may exceed four times the width, so the row is found on a byte pointer
// before the cast. The coordinates are not checked: they must lie within the surface.
std::uint32_t& at(SDL_Surface& surface, int x, int y) {
  return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface.pixels) + y * surface.pitch)[x];
}

// In these formats the shift is 24 for alpha, 16 for red, 8 for green and 0 for blue. The result
// is an int so that callers can scale and mix it without wrapping round.
int channel(std::uint32_t pixel, int shift) {
  return static_cast<int>(pixel >> shift & 0xff);
}

/// Varied pixels, with every kind of alpha: clear, opaque, and between, in runs and alone.
std::uint32_t sourcePixel(int x, int y) {
  // Thirteen entries and a step of 3 across a row: the two have no common factor, so each 13
  // pixels of a row meet every alpha once. Down a column the step is 1, which gives the runs of
  // four opaque and four clear pixels as listed.
  const std::uint32_t alphas[] = {0, 255, 255, 255, 255, 128, 1, 254, 0, 0, 0, 0, 77};
  const auto alpha = alphas[(x * 3 + y) % 13];
  // The colour is not multiplied by alpha, and clear pixels keep one as well, so code that let the
  // colour of a clear pixel through would show.
  return alpha << 24 | static_cast<std::uint32_t>(x * 37 % 256) << 16 |
         static_cast<std::uint32_t>(y * 53 % 256) << 8 | static_cast<std::uint32_t>((x + y) * 11 % 256);
}

// The top byte stays 0, so a target pixel that was never written can be told from one that was
// made opaque.
std::uint32_t targetPixel(int x, int y) {
  return static_cast<std::uint32_t>(x * 29 % 256) << 16 | static_cast<std::uint32_t>(y * 7 % 256) << 8 |
         static_cast<std::uint32_t>((x * y) % 256);
}

/// The blend of one pixel, its tinted colour and alpha rounded first.
std::uint32_t blended(std::uint32_t source, std::uint32_t target, Color tint) {
  // The tint's alpha scales the pixel's own and is rounded to a whole byte before the blend: 128
  // under a tint of 100 gives 50.2, so 50, and the share is 50/255. Leaving this rounding out
  // would put some results one step off, and the tests compare exactly.
  const double alpha = std::round(channel(source, 24) * tint.a / 255.0) / 255;
  const auto mix = [&](int shift, std::uint8_t by) {
    // The tinted colour is rounded as well: 200 tinted by 90 gives 70.6, so 71. The mix lies
    // between the two colours, never above 255, so nothing carries into the next channel when it
    // is shifted.
    const double from = std::round(channel(source, shift) * by / 255.0);
    return static_cast<std::uint32_t>(std::lround(from * alpha + channel(target, shift) * (1 - alpha)))
           << shift;
  };
  // The target counts as opaque whatever its top byte holds, so the result is opaque too.
  return 0xff000000 | mix(16, tint.r) | mix(8, tint.g) | mix(0, tint.b);
}

// Every pixel of the target is compared, not just those drawn, so a write outside the clip or the
// placed rectangle fails as surely as a wrong blend.
TEST(PixelBlits, BlendAndCopyEachPixelWithinTheClipAndNothingElse) {
  constexpr int kSize = 24;
  const auto source = surfaceOf(kSize, kSize);
  for (int y = 0; y < kSize; ++y) {
    // Filled from a function of the coordinates, so the expected pixel can be worked out again
    // below without reading the surface.
    for (int x = 0; x < kSize; ++x) at(*source, x, y) = sourcePixel(x, y);
  }
  // `from` is in the source's coordinates, while `to`, where its top left corner lands, and `clip`
  // are in the target's. `tint` counts only where `copied` is false.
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
      // The direct drawing is only tested on targets that it accepts, so both formats must pass
      // this check first.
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
          // Where the part would lie uncut. In the case beyond the edges it starts at x -5, so
          // source columns 5 to 23 land on target columns 0 to 18, and only the first ten rows
          // fit.
          const SDL_Rect placed{test.to.x, test.to.y, test.from.w, test.from.h};
          std::uint32_t expected = targetPixel(x, y);
          // Both must hold, and SDL counts a rectangle's right and bottom edges as outside. For
          // the clipped part, placed from 10, 7 and clipped from 12, 8, that leaves columns 12 to
          // 18 and rows 8 to 12.
          if (SDL_PointInRect(&point, &placed) && SDL_PointInRect(&point, &test.clip)) {
            // Back from the target to the source: in the clipped part, target pixel 12, 8 shows
            // source pixel 7, 4.
            const std::uint32_t from = sourcePixel(test.from.x + x - test.to.x, test.from.y + y - test.to.y);
            expected = test.copied ? from : blended(from, expected, test.tint);
          }
          // Where the source is clear the target's unused byte may be left or made opaque.
          const std::uint32_t mask = test.copied ? 0xffffffff : 0xffffff;
          // A copy is compared in all four bytes, since it must carry the source's alpha over
          // unchanged, even into the format without alpha.
          ASSERT_EQ(at(*target, x, y) & mask, expected & mask)
              << test.what << " at " << x << ", " << y << " in " << SDL_GetPixelFormatName(format);
        }
      }
    }
  }
}

TEST(PixelBlits, AFillBlendsItsColourOverItsRectangleAsAPictureOfThatColourWould) {
  struct Case {
    const char* what;
    SDL_Rect rect;
    Color colour;
  };
  for (const Case& test : {Case{"opaque", {3, 2, 13, 9}, {90, 200, 160, 255}},
                           Case{"half clear, beyond the edges", {-4, 20, 31, 40}, {90, 200, 160, 128}},
                           Case{"nearly clear", {0, 0, 40, 30}, {255, 0, 40, 1}},
                           Case{"nearly opaque", {1, 1, 6, 3}, {12, 250, 77, 254}},
                           Case{"clear", {0, 0, 40, 30}, {1, 2, 3, 0}}}) {
    for (const Uint32 format : {SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_ARGB8888}) {
      const auto target = surfaceOf(40, 30, format);
      for (int y = 0; y < target->h; ++y) {
        for (int x = 0; x < target->w; ++x) at(*target, x, y) = targetPixel(x, y);
      }
      // A fill takes no clip, so the target's own edges must cut it: the rectangle from -4, 20 may
      // touch only columns 0 to 26 and rows 20 to 29.
      fillPixels(*target, test.rect, test.colour);
      const Color& c = test.colour;
      // The colour is made an opaque pixel, and its alpha is handed to `blended` as the tint's. As
      // 255 * a / 255 is a, no rounding is added on the way.
      const std::uint32_t colour = 0xff000000 | std::uint32_t{c.r} << 16 | std::uint32_t{c.g} << 8 | c.b;
      for (int y = 0; y < target->h; ++y) {
        for (int x = 0; x < target->w; ++x) {
          const SDL_Point point{x, y};
          // A fill with alpha 0 must leave the colours of the target as they were.
          const bool inside = SDL_PointInRect(&point, &test.rect) && c.a != 0;
          const std::uint32_t expected =
              inside ? blended(colour, targetPixel(x, y), {255, 255, 255, c.a}) : targetPixel(x, y);
          ASSERT_EQ(at(*target, x, y) & 0xffffff, expected & 0xffffff)
              << test.what << " at " << x << ", " << y << " in " << SDL_GetPixelFormatName(format);
        }
      }
    }
  }
}

// This shows that sharing the work changes nothing, not that the pixels are right: the smaller
// cases above check those against the formula.
TEST(PixelBlits, ALargeJobGivesThePixelsThatItsRowsGiveOneByOne) {
  // Large enough for its rows to be shared among threads; a row alone is drawn here.
  constexpr int kWidth = 500;
  constexpr int kHeight = 300;
  const auto source = surfaceOf(kWidth, kHeight);
  for (int y = 0; y < kHeight; ++y) {
    // Outside a diagonal band the source is wholly clear, so its rows have long clear ends that
    // the runs can leave out.
    for (int x = 0; x < kWidth; ++x) at(*source, x, y) = std::abs(x - y) < 90 ? sourcePixel(x, y) : 0;
  }
  // `Run` needs its namespace here, because within a test body the plain name finds the member
  // function of testing::Test.
  const std::vector<park::Run> runs = runsOf(*source);
  const SDL_Rect from{7, 5, 480, 290};
  // The part starts three columns left of the target, so that the cut at the edge is shared out
  // too: target pixel 0, 4 shows source pixel 10, 5.
  const SDL_Point to{-3, 4};
  const std::pair<const char*, std::function<void(SDL_Surface&, const SDL_Rect&)>> jobs[] = {
      {"copied",
       [&](SDL_Surface& target, const SDL_Rect& clip) { copyPixels(*source, from, target, to, clip); }},
      {"blended within runs",
       [&](SDL_Surface& target, const SDL_Rect& clip) {
         // The runs are those of the whole source, although the part drawn starts at row 5 and
         // column 7.
         blendPixels(*source, from, target, to, clip, {200, 180, 255, 230}, runs);
       }},
      {"filled",
       [&](SDL_Surface& target, const SDL_Rect& clip) {
         SDL_Rect filled{};
         const SDL_Rect rect{2, 1, 470, 280};
         // As a fill takes no clip, the job cuts the rectangle itself. Row 0 lies above the
         // rectangle, where SDL reports no intersection and nothing is filled.
         if (SDL_IntersectRect(&rect, &clip, &filled)) fillPixels(target, filled, {40, 90, 250, 99});
       }},
  };
  for (const auto& [what, job] : jobs) {
    const auto whole = surfaceOf(kWidth, kHeight, SDL_PIXELFORMAT_RGB888);
    const auto byRows = surfaceOf(kWidth, kHeight, SDL_PIXELFORMAT_RGB888);
    for (SDL_Surface* target : {whole.get(), byRows.get()}) {
      for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) at(*target, x, y) = targetPixel(x, y);
      }
    }
    job(*whole, {0, 0, kWidth, kHeight});
    // A clip one row high makes each call a small job, and together the calls cover the target
    // exactly once. A row drawn twice would be blended twice.
    for (int y = 0; y < kHeight; ++y) job(*byRows, {0, y, kWidth, 1});
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        // There is no tolerance: a seam between two shares of the rows, even one step of colour,
        // would be a failure.
        ASSERT_EQ(at(*whole, x, y) & 0xffffff, at(*byRows, x, y) & 0xffffff)
            << what << " at " << x << ", " << y;
      }
    }
  }
}

TEST(PixelBlits, StretchMixesTheFourNearestPixelsOfEachCentre) {
  const auto source = surfaceOf(31, 17);
  for (int y = 0; y < source->h; ++y) {
    // The ramp adds bits to the alpha by column, so that alpha also varies from left to right: at
    // column 16 it sets 128, and a clear pixel there becomes half clear.
    for (int x = 0; x < source->w; ++x) at(*source, x, y) = sourcePixel(x, y) | (x * 8 % 256) << 24;
  }
  struct Case {
    SDL_Rect from;
    int width;
    int height;
  };
  // Besides growing and shrinking, these reach the ends of the formula: a source one pixel wide or
  // high has no neighbour to mix with, and 9 x 9 made a single pixel falls exactly on the middle
  // one, 6, 6 in the source.
  const Case cases[] = {{{0, 0, 31, 17}, 31, 17}, {{0, 0, 31, 17}, 70, 40},  {{4, 3, 20, 10}, 23, 11},
                        {{0, 0, 31, 17}, 16, 9},  {{6, 0, 1, 17}, 5, 30},    {{0, 8, 31, 1}, 45, 3},
                        {{2, 2, 9, 9}, 1, 1},     {{3, 1, 25, 15}, 420, 190}};
  // Each case runs twice: index / 2 picks it, and the odd turn swaps red and blue.
  for (int index = 0; index < 2 * static_cast<int>(std::size(cases)); ++index) {
    const Case& test = cases[index / 2];
    const bool swapped = index % 2 == 1;
    const auto target = surfaceOf(test.width, test.height);
    stretchPixels(*source, test.from, *target, swapped);
    const std::string what = std::to_string(test.from.w) + " x " + std::to_string(test.from.h) + " to " +
                             std::to_string(test.width) + " x " + std::to_string(test.height) +
                             (swapped ? ", swapped" : "");
    // Gives the first of the two pixels to mix and the share of the second. For 20 pixels from
    // column 4 stretched to 23, target 1 has its centre at 1.5 * 20 / 23 - 0.5 = 0.80, so column 4
    // is mixed with 0.80 of column 5. Target 0 would fall at -0.07 and is held at 0, which shows
    // the edge pixel alone.
    const auto sample = [](int index, int count, int start, int length) {
      const double at = std::clamp((index + 0.5) * length / count - 0.5, 0.0, length - 1.0);
      const int first = std::min(static_cast<int>(at), length - 1);
      return std::pair{start + first, at - first};
    };
    for (int y = 0; y < test.height; ++y) {
      const auto [row, down] = sample(y, test.height, test.from.y, test.from.h);
      for (int x = 0; x < test.width; ++x) {
        const auto [column, across] = sample(x, test.width, test.from.x, test.from.w);
        // The neighbour is held within the part, not within the surface: pixels of the source just
        // beyond the part must not bleed into its edge.
        const int right = std::min(column + 1, test.from.x + test.from.w - 1);
        const int below = std::min(row + 1, test.from.y + test.from.h - 1);
        for (const int shift : {0, 8, 16, 24}) {
          // Swapping exchanges bits 0 and 16, and leaves green at 8 and alpha at 24 where they
          // are.
          const int from = swapped && shift != 8 && shift != 24 ? 16 - shift : shift;
          const auto value = [&](int px, int py) { return channel(at(*source, px, py), from); };
          // Each channel is mixed on its own, alpha like the colours, without weighting the
          // colours by alpha. Shrinking also takes just these four pixels and does not average all
          // that a target pixel covers.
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

TEST(PixelBlits, AStretchBlendedAtOnceGivesWhatTheStretchedCopyGivesBlended) {
  const auto source = surfaceOf(61, 43);
  for (int y = 0; y < source->h; ++y) {
    for (int x = 0; x < source->w; ++x) at(*source, x, y) = sourcePixel(x, y) | (x * 8 % 256) << 24;
  }
  // `width` and `height` are the size of the whole stretched picture, `to` is where its corner
  // lands, and `clip` cuts it in the target. The clip must not change which source pixels a target
  // pixel mixes.
  struct Case {
    const char* what;
    SDL_Rect from;
    int width;
    int height;
    SDL_Point to;
    SDL_Rect clip;
    Color tint;
    bool swapped;
  };
  for (const Case& test : {
           Case{"made smaller", {0, 0, 61, 43}, 37, 29, {5, 4}, {0, 0, 400, 300}, kWhite, false},
           Case{"made larger, clipped", {3, 2, 50, 40}, 150, 111, {-7, 9}, {20, 30, 91, 47}, kWhite, true},
           Case{"tinted, beyond the edges",
                {0, 0, 61, 43},
                90,
                70,
                {350, 260},
                {0, 0, 400, 300},
                {90, 200, 160, 200},
                false},
           Case{"one pixel wide", {7, 0, 1, 43}, 5, 60, {3, 3}, {0, 0, 400, 300}, kWhite, false},
           Case{
               "large enough to be shared", {0, 0, 61, 43}, 390, 280, {4, 6}, {0, 0, 400, 300}, kWhite, true},
       }) {
    const auto atOnce = surfaceOf(400, 300, SDL_PIXELFORMAT_RGB888);
    const auto byCopy = surfaceOf(400, 300, SDL_PIXELFORMAT_RGB888);
    for (SDL_Surface* target : {atOnce.get(), byCopy.get()}) {
      for (int y = 0; y < target->h; ++y) {
        for (int x = 0; x < target->w; ++x) at(*target, x, y) = targetPixel(x, y);
      }
    }
    // With the clipped case, the corner at -7, 9 and the clip from 20, 30 mean that the first
    // pixel drawn is 27, 21 of the stretched picture, though the 27 columns before it are never
    // shown.
    stretchBlendPixels(*source, test.from, test.width, test.height, *atOnce, test.to, test.clip, test.tint,
                       test.swapped);
    const auto copy = surfaceOf(test.width, test.height);
    stretchPixels(*source, test.from, *copy, test.swapped);
    // The swap was done in the stretch, so the copy is blended as it is; the tint comes after it
    // in both ways.
    blendPixels(*copy, {0, 0, test.width, test.height}, *byCopy, test.to, test.clip, test.tint);
    for (int y = 0; y < 300; ++y) {
      for (int x = 0; x < 400; ++x) {
        // Equal to the bit, so a picture can pass from being stretched as it is drawn to being
        // blended from a copy without a visible change.
        ASSERT_EQ(at(*atOnce, x, y) & 0xffffff, at(*byCopy, x, y) & 0xffffff)
            << test.what << " at " << x << ", " << y;
      }
    }
  }
}

TEST(PixelBlits, AMostlyClearPictureIsStretchedAndBlendedWithinItsRunsAlone) {
  // A band across a clear picture, as a turned one is, with a clear row and a row with one pixel.
  const auto source = surfaceOf(40, 30);
  // Clear, but white: stretching mixes this white into the colours at the band's edge, so a
  // stretch that took pixels outside the runs as black would differ.
  SDL_FillRect(source.get(), nullptr, 0x00ffffff);
  for (int y = 0; y < source->h; ++y) {
    for (int x = 0; x < source->w; ++x) {
      // The band covers columns y + 2 to y + 8. Setting the top bit of alpha keeps every pixel in
      // it at least half opaque, so no clear pixel shortens a run.
      if (y != 12 && y != 25 && std::abs(x - y - 5) < 4) at(*source, x, y) = sourcePixel(x, y) | 0x80000000;
    }
  }
  // A lone pixel in the last column, whose run ends at the very edge of the picture.
  at(*source, 39, 12) = 0xff102030;
  const std::vector<park::Run> runs = runsOf(*source);
  // A run holds its first column and the one after its last: row 0 has pixels 2 to 8, so 2 and 9.
  // In a clear row the two are equal.
  EXPECT_EQ(runs[0].first, 2);
  EXPECT_EQ(runs[0].end, 9);
  EXPECT_EQ(runs[12].first, 39);
  EXPECT_EQ(runs[25].first, runs[25].end);
  for (const auto& [width, height] : {std::pair{47, 35}, std::pair{40, 30}, std::pair{33, 26}}) {
    const auto whole = surfaceOf(width, height);
    const auto withinRuns = surfaceOf(width, height);
    std::vector<park::Run> targetRuns;
    stretchPixels(*source, {0, 0, 40, 30}, *whole);
    // Takes the runs of the source and gives back those of the target, one for each target row,
    // even where the row is clear.
    stretchPixels(*source, {0, 0, 40, 30}, *withinRuns, false, runs, &targetRuns);
    ASSERT_EQ(targetRuns.size(), static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        const std::uint32_t expected = at(*whole, x, y);
        const std::uint32_t got = at(*withinRuns, x, y);
        const std::string where =
            std::to_string(width) + " wide, at " + std::to_string(x) + ", " + std::to_string(y);
        // A run may be wider than what it must cover, but no pixel with any alpha may fall outside
        // it, or blending by runs would lose it.
        if (expected >> 24 != 0) {
          ASSERT_EQ(got, expected) << where;
          ASSERT_TRUE(x >= targetRuns[y].first && x < targetRuns[y].end) << where;
        } else {
          // Just the alpha must agree here: a pixel outside the runs may be left unwritten, and
          // then lacks the white that the whole stretch gives it.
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
    // The part starts inside the picture while the runs count from its own corner, so blending
    // must shift them: picture column 2 lands on target column 5.
    const SDL_Rect part{2, 3, width - 4, height - 5};
    // Both blends read the same surface, so that the runs are all that differs between them.
    blendPixels(*withinRuns, part, *blendedWhole, {5, 4}, {0, 0, 60, 50});
    blendPixels(*withinRuns, part, *blendedWithin, {5, 4}, {0, 0, 60, 50}, kWhite, targetRuns);
    // A failed ASSERT leaves just this lambda, so the test goes on to its next step.
    const auto expectSame = [&](const std::string& what) {
      for (int y = 0; y < 50; ++y) {
        for (int x = 0; x < 60; ++x) {
          ASSERT_EQ(at(*blendedWithin, x, y) & 0xffffff, at(*blendedWhole, x, y) & 0xffffff)
              << width << " wide, " << what << " at " << x << ", " << y;
        }
      }
    };
    expectSame("blended");
    // And so does stretching as it blends, also within a clip.
    for (const SDL_Rect& clip : {SDL_Rect{0, 0, 60, 50}, SDL_Rect{9, 11, 23, 7}}) {
      // Drawn over the blends before it, without clearing. That is sound because the two targets
      // have just been found equal.
      stretchBlendPixels(*source, {0, 0, 40, 30}, width, height, *blendedWhole, {3, 6}, clip,
                         {200, 180, 90, 230});
      // These are the runs of the source, not of the stretched target, since the stretch happens
      // within this call.
      stretchBlendPixels(*source, {0, 0, 40, 30}, width, height, *blendedWithin, {3, 6}, clip,
                         {200, 180, 90, 230}, false, runs);
      expectSame("stretched as it is blended");
    }
  }
}

/// A grid of `columns` x `rows` cells over the picture, each two triangles, its corners turned by `degrees`
/// about the middle of a `size` x `size` target and given `colour`, which may change from corner to corner.
std::vector<SDL_Vertex> turnedGrid(int size, int columns, int rows, double degrees, float scale,
                                   const auto& colour) {
  const double radians = degrees * std::numbers::pi / 180;
  const auto corner = [&](int column, int row) {
    const float u = static_cast<float>(column) / static_cast<float>(columns);
    const float v = static_cast<float>(row) / static_cast<float>(rows);
    const double x = (u - 0.5) * size * scale;
    const double y = (v - 0.5) * size * scale;
    // Corners lie on whole pixels, but u and v stay exact, so a turned mesh is up to half a pixel
    // off the true turn. Cells that share a corner work it out alike, so they meet without a gap.
    // As y points down, a positive angle turns clockwise.
    return SDL_Vertex{
        {static_cast<float>(std::round(size / 2.0 + x * std::cos(radians) - y * std::sin(radians))),
         static_cast<float>(std::round(size / 2.0 + x * std::sin(radians) + y * std::cos(radians)))},
        colour(column, row),
        {u, v}};
  };
  std::vector<SDL_Vertex> vertices;
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      // Two triangles that share the diagonal from the top left to the bottom right corner, with
      // all six corners written out, as there is no list of indices: 7 x 5 cells give 210
      // vertices.
      for (const auto& [c, r] : {std::pair{column, row},
                                 {column + 1, row},
                                 {column + 1, row + 1},
                                 {column, row},
                                 {column + 1, row + 1},
                                 {column, row + 1}}) {
        vertices.push_back(corner(c, r));
      }
    }
  }
  return vertices;
}

TEST(PixelBlits, AWarpFillsEachPixelOfAMeshOnceWithTheTexelUnderItsCentre) {
  // A half-clear white over black shows a pixel filled twice as lighter, and one left out as black. The
  // target is large enough for its rows to be shared among threads.
  constexpr int kSize = 270;
  for (const double degrees : {0.0, 17.0, 90.0, 211.0}) {
    const auto target = surfaceOf(kSize, kSize, SDL_PIXELFORMAT_RGB888);
    SDL_FillRect(target.get(), nullptr, 0);
    const std::vector<SDL_Vertex> mesh = turnedGrid(kSize, 7, 5, degrees, 0.7f, [](int, int) {
      return SDL_Color{255, 255, 255, 128};
    });
    // Without a picture the mesh shows the colours of its corners alone.
    warpPixels(nullptr, mesh, *target, {0, 0}, {0, 0, kSize, kSize});
    // Inside the turned square, away from its rim, every pixel is blended exactly once.
    const double radians = degrees * std::numbers::pi / 180;
    int checked = 0;
    for (int y = 0; y < kSize; ++y) {
      for (int x = 0; x < kSize; ++x) {
        const double dx = x + 0.5 - kSize / 2.0;
        const double dy = y + 0.5 - kSize / 2.0;
        // Turns the pixel's centre back by the angle, so that the square can be tested as if it
        // were upright.
        const double across = dx * std::cos(radians) + dy * std::sin(radians);
        const double down = -dx * std::sin(radians) + dy * std::cos(radians);
        // The square reaches 0.35 * 270 = 94.5 pixels from the middle. The last two are left out,
        // because rounding the corners moves the rim.
        if (std::max(std::abs(across), std::abs(down)) > kSize * 0.35 - 2) continue;
        ++checked;
        // White at alpha 128 over black gives 128, or 0x80. Filled twice, as a pixel on a shared
        // edge might be, it would be 192.
        ASSERT_EQ(at(*target, x, y) & 0xffffff, 0x808080u)
            << "at " << x << ", " << y << ", turned by " << degrees;
      }
    }
    // Guards against a test that passes because it skipped everything: the square has about 34,000
    // pixels to check, and a third of the target is 24,300.
    EXPECT_GT(checked, kSize * kSize / 3);
  }

  // Shrunk to two thirds, each pixel shows the texel under its centre, which lies a quarter of a texel from
  // the nearest border.
  const auto picture = surfaceOf(24, 24);
  for (int y = 0; y < 24; ++y) {
    // Each texel holds its own number, at most 575, so a wrong texel is always seen and can be
    // read from the failure.
    for (int x = 0; x < 24; ++x) at(*picture, x, y) = 0xff000000 | static_cast<std::uint32_t>(y * 24 + x);
  }
  const auto target = surfaceOf(24, 24, SDL_PIXELFORMAT_RGB888);
  warpPixels(picture.get(),
             turnedGrid(24, 2, 2, 0, 2 / 3.0f,
                        [](int, int) {
                          return SDL_Color{255, 255, 255, 255};
                        }),
             *target, {0, 0}, {0, 0, 24, 24});
  // At two thirds the 24 pixels become 16, from 4 to 19, and the mesh's corners fall on whole
  // pixels without rounding.
  for (int y = 4; y < 20; ++y) {
    for (int x = 4; x < 20; ++x) {
      const auto texel = [](int pixel) {
        // Pixel 4 has its centre at (4.5 - 12) * 1.5 + 12 = 0.75, so texel 0; pixel 5 is at 2.25,
        // so texel 2. Texel 1 is passed over, as nothing is smoothed.
        return static_cast<int>(std::floor((pixel + 0.5 - 12) * 1.5 + 12));
      };
      ASSERT_EQ(at(*target, x, y) & 0xffffff, static_cast<std::uint32_t>(texel(y) * 24 + texel(x)))
          << "at " << x << ", " << y;
    }
  }
}

TEST(PixelBlits, AWarpShowsTheNearestPixelOfWhereEachCentreFallsTintedAndShaded) {
  // Large texels, so that rounding the corners to whole pixels moves what a pixel shows by little.
  constexpr int kSize = 120;
  constexpr int kTexels = 12;
  const auto picture = surfaceOf(kTexels, kTexels);
  for (int y = 0; y < kTexels; ++y) {
    // The picture is made opaque, so that any fading comes from the tint alone.
    for (int x = 0; x < kTexels; ++x) at(*picture, x, y) = 0xff000000 | (sourcePixel(x, y) & 0xffffff);
  }
  struct Case {
    const char* what;
    double degrees;
    float scale;
    Color tint;
    bool shaded;
    bool textured = true;
  };
  for (const Case& test :
       {Case{"as it is", 0, 0.8f, kWhite, false}, Case{"turned and shrunk", 30, 0.7f, kWhite, false},
        Case{"faded", 200, 0.6f, {255, 255, 255, 150}, false},
        Case{"tinted", 75, 0.75f, {90, 200, 160, 255}, false}, Case{"shaded across", 140, 0.8f, kWhite, true},
        Case{"shaded across, without a picture", 12, 0.8f, kWhite, true, false},
        Case{"one colour, without a picture", 50, 0.7f, {90, 200, 160, 255}, false, false},
        Case{"one faded colour, without a picture", 250, 0.7f, {90, 200, 160, 120}, false, false}}) {
    // The light falls evenly from 255 at the left edge to 105 at the right, so between two corners
    // it must lie on the same line.
    const auto shade = [](double u) { return 255 - 150 * u; };
    const std::vector<SDL_Vertex> mesh =
        turnedGrid(kSize, 4, 3, test.degrees, test.scale, [&](int column, int) {
          if (test.shaded) {
            // The four columns give the corners 255, 218, 180, 143 and 105; shaded cases do not
            // use the tint.
            const auto level = static_cast<std::uint8_t>(std::lround(shade(column / 4.0)));
            return SDL_Color{level, level, level, 255};
          }
          return SDL_Color{test.tint.r, test.tint.g, test.tint.b, test.tint.a};
        });
    const auto target = surfaceOf(kSize, kSize, SDL_PIXELFORMAT_RGB888);
    for (int y = 0; y < kSize; ++y) {
      for (int x = 0; x < kSize; ++x) at(*target, x, y) = targetPixel(x, y);
    }
    warpPixels(test.textured ? picture.get() : nullptr, mesh, *target, {0, 0}, {0, 0, kSize, kSize});
    const double radians = test.degrees * std::numbers::pi / 180;
    int checked = 0;
    for (int y = 0; y < kSize; ++y) {
      for (int x = 0; x < kSize; ++x) {
        // Where the pixel's centre falls in the picture, from 0 to 1.
        const double dx = x + 0.5 - kSize / 2.0;
        const double dy = y + 0.5 - kSize / 2.0;
        // Undoes `turnedGrid`: turns the centre back, divides by the side of the square and moves
        // the middle to 0.5.
        const double u = (dx * std::cos(radians) + dy * std::sin(radians)) / (kSize * test.scale) + 0.5;
        const double v = (-dx * std::sin(radians) + dy * std::cos(radians)) / (kSize * test.scale) + 0.5;
        // The rounded corners shift the picture slightly, so a centre this close to a border may
        // show either texel. At a scale of 0.8 a texel is 8 pixels wide, and 0.15 of it is 1.2
        // pixels.
        const auto nearBorder = [](double at) {
          const double texel = at * kTexels;
          return std::abs(texel - std::round(texel)) < 0.15;
        };
        if (u < 0.02 || u > 0.98 || v < 0.02 || v > 0.98 || nearBorder(u) || nearBorder(v)) continue;
        ++checked;
        const std::uint32_t shown = at(*target, x, y);
        // White stands in where there is no picture, so that the corner colours alone decide what
        // is expected.
        const std::uint32_t texel =
            test.textured ? at(*picture, static_cast<int>(u * kTexels), static_cast<int>(v * kTexels))
                          : 0xffffffff;
        if (test.shaded) {
          for (const int shift : {0, 8, 16}) {
            // Some room is needed here, as the levels at the corners are rounded and the mesh lies
            // up to half a pixel aside. With one colour all over neither matters, and the check
            // further down is exact.
            ASSERT_NEAR(channel(shown, shift), channel(texel, shift) * shade(u) / 255, 3)
                << test.what << " at " << x << ", " << y;
          }
          continue;
        }
        ASSERT_EQ(shown & 0xffffff, blended(texel, targetPixel(x, y), test.tint) & 0xffffff)
            << test.what << " at " << x << ", " << y;
      }
    }
    EXPECT_GT(checked, kSize * kSize / 8) << test.what;
  }
}

}  // namespace
}  // namespace park
