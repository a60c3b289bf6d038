// When the canvas without a GPU keeps a picture's copy at the size at which it is shown, and when it
// stretches the picture as it draws it.

#include "platform/graphics/picture_cache.h"

#include <vector>

#include <gtest/gtest.h>

#include "platform/sdl_handles.h"

namespace park {
namespace {

TEST(PictureCopies, APulseIsStretchedAsItIsDrawnUntilItComesRoundAndThenBlendedFromCopies) {
  const SurfaceHandle target(SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGB888));
  const RendererHandle renderer(SDL_CreateSoftwareRenderer(target.get()));
  ASSERT_TRUE(renderer);
  PictureCache cache(*renderer);
  // Two large pictures pulse together, from 400 pixels wide to 440 and back, again and again.
  const Image pixels(300, 400, Color{200, 100, 50, 255});
  const Texture first("first", pixels);
  const Texture second("second", pixels);
  const SDL_Rect from{0, 0, 300, 400};
  std::vector<int> widths;
  for (int width = 400; width < 440; width += 4) widths.push_back(width);
  for (int width = 440; width > 400; width -= 4) widths.push_back(width);

  // Each frame: how many of the two are stretched as they are drawn, and how many copies are made.
  struct Frame {
    int stretched = 0;
    int copied = 0;
  };
  std::vector<std::vector<Frame>> rounds;
  for (int round = 0; round < 4; ++round) {
    std::vector<Frame>& frames = rounds.emplace_back();
    for (const int width : widths) {
      Frame& frame = frames.emplace_back();
      for (const Texture* picture : {&first, &second}) {
        const int height = width * 4 / 3;
        const bool hadCopy = cache.keep(*picture, 0, from, width, height, SDL_FLIP_NONE);
        if (cache.isChangingSize(*picture, 0, from, width, height, SDL_FLIP_NONE)) {
          ++frame.stretched;
        } else {
          ASSERT_TRUE(cache.scaled(*picture, 0, from, width, height, SDL_FLIP_NONE).pixels);
          frame.copied += hadCopy ? 0 : 1;
        }
      }
      cache.endFrame();
    }
  }

  // New, they are copied; growing, each size is new, and both are stretched.
  EXPECT_EQ(rounds[0][0].copied, 2);
  for (std::size_t i = 1; i <= widths.size() / 2; ++i) EXPECT_EQ(rounds[0][i].stretched, 2) << i;
  // Coming back through sizes that they have been shown at, they are given copies, one a frame.
  for (std::size_t i = widths.size() / 2 + 1; i < widths.size(); ++i) {
    EXPECT_EQ(rounds[0][i].copied, 1) << i;
    EXPECT_EQ(rounds[0][i].stretched, 1) << i;
  }
  for (std::size_t round = 1; round < rounds.size(); ++round) {
    for (const Frame& frame : rounds[round]) EXPECT_LE(frame.copied, 1) << round;
  }
  // Once they have come round a few times, every size has its copy.
  for (const Frame& frame : rounds[3]) {
    EXPECT_EQ(frame.stretched, 0);
    EXPECT_EQ(frame.copied, 0);
  }
}

}  // namespace
}  // namespace park
