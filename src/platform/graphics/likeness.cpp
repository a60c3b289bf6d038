#include "platform/graphics/likeness.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <stdexcept>
#include <vector>

namespace park {
namespace {

/// How far two colours may lie apart in each channel and still be nearly the same: smoothing that weighs
/// neighbours a little otherwise stays within it.
constexpr int kNear = 32;
/// How far aside a pixel may lie where SDL places pictures roughly. SDL's software renderer cuts a turned
/// picture's place and size down to whole pixels before it turns it, and the turned box again, so that an
/// edge may lie two pixels short of where it belongs and a pixel beyond; and a picture stretched from a
/// turned copy is smoothed twice.
constexpr int kAside = 3;
/// The side of the smallest square of unlike pixels that departs there. What smoothing leaves is thinner,
/// and so is a strip of the ground that one edge shows and the other covers where both lie that far aside.
constexpr int kBlock = 4;
/// Elsewhere, where SDL and the canvas put an upright picture on the same whole pixels, they differ only in
/// how they smooth it, by less than a pixel either way; an edge two pixels aside leaves a strip of two.
constexpr int kExactAside = 1;
constexpr int kExactBlock = 2;

/// Whether each pixel lies where SDL places pictures roughly, one flag a pixel.
std::vector<char> roughPixels(const Image& frame, std::span<const PixelBox> roughlyPlaced) {
  std::vector<char> rough(frame.pixels.size(), 0);
  for (const PixelBox& box : roughlyPlaced) {
    const int left = std::max(box.x, 0);
    const int right = std::min(box.x + box.width, frame.width);
    if (left >= right) continue;
    for (int y = std::max(box.y, 0); y < std::min(box.y + box.height, frame.height); ++y) {
      std::fill_n(rough.begin() + static_cast<std::ptrdiff_t>(y) * frame.width + left, right - left, 1);
    }
  }
  return rough;
}

/// Whether the pixel at x, y of `image` lies outside the colours within `aside` pixels of it in `other`: in
/// some channel above all of theirs or below, by more than kNear. A pixel that an edge mixes of two colours
/// lies between them.
bool unmatched(const Image& image, const Image& other, int x, int y, int aside) {
  std::array<int, 3> least{255, 255, 255};
  std::array<int, 3> most{0, 0, 0};
  for (int row = std::max(0, y - aside); row <= std::min(other.height - 1, y + aside); ++row) {
    for (int column = std::max(0, x - aside); column <= std::min(other.width - 1, x + aside); ++column) {
      const Color near = other.at(column, row);
      const std::array<int, 3> channels{near.r, near.g, near.b};
      for (std::size_t i = 0; i < 3; ++i) {
        least[i] = std::min(least[i], channels[i]);
        most[i] = std::max(most[i], channels[i]);
      }
    }
  }
  const Color pixel = image.at(x, y);
  const std::array<int, 3> channels{pixel.r, pixel.g, pixel.b};
  for (std::size_t i = 0; i < 3; ++i) {
    if (channels[i] < least[i] - kNear || channels[i] > most[i] + kNear) return true;
  }
  return false;
}

/// One flag a pixel, row by row: whether it is unlike.
std::vector<char> unlikePixels(const Image& drawn, const Image& reference, const std::vector<char>& rough) {
  if (drawn.width != reference.width || drawn.height != reference.height)
    throw std::invalid_argument("frames of different sizes");
  std::vector<char> unlike(drawn.pixels.size(), 0);
  for (int y = 0; y < drawn.height; ++y) {
    for (int x = 0; x < drawn.width; ++x) {
      const std::size_t at = static_cast<std::size_t>(y) * drawn.width + x;
      // Most pixels are nearly equal, and then neither can be unmatched.
      const Color a = drawn.pixels[at];
      const Color b = reference.pixels[at];
      if (std::abs(a.r - b.r) <= kNear && std::abs(a.g - b.g) <= kNear && std::abs(a.b - b.b) <= kNear)
        continue;
      const int aside = rough[at] ? kAside : kExactAside;
      unlike[at] = unmatched(drawn, reference, x, y, aside) || unmatched(reference, drawn, x, y, aside);
    }
  }
  return unlike;
}

/// The pixels that lie in squares of unlike ones, one flag a pixel, and the departure that they make.
std::pair<std::vector<char>, std::optional<Departure>> blocksOf(const std::vector<char>& unlike,
                                                                const std::vector<char>& rough, int width,
                                                                int height) {
  const auto stride = static_cast<std::size_t>(width);
  // How many unlike pixels lie side by side along its row up to each.
  std::vector<int> run(unlike.size(), 0);
  std::vector<char> inBlock(unlike.size(), 0);
  Departure found;
  int left = width;
  int top = height;
  int right = -1;
  int bottom = -1;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const std::size_t at = y * stride + x;
      if (!unlike[at]) continue;
      run[at] = x > 0 ? run[at - 1] + 1 : 1;
      // A square of unlike pixels ends here where the rows above have runs as long.
      const int block = rough[at] ? kBlock : kExactBlock;
      bool square = y + 1 >= block;
      for (int row = 0; row < block && square; ++row) square = run[at - row * stride] >= block;
      if (!square) continue;
      for (int row = 0; row < block; ++row) {
        for (int column = 0; column < block; ++column) {
          char& flag = inBlock[at - row * stride - column];
          found.pixels += flag ? 0 : 1;
          flag = 1;
        }
      }
      left = std::min(left, x - block + 1);
      top = std::min(top, y - block + 1);
      right = std::max(right, x);
      bottom = std::max(bottom, y);
    }
  }
  if (found.pixels == 0) return {std::move(inBlock), std::nullopt};
  found.box = {left, top, right - left + 1, bottom - top + 1};
  return {std::move(inBlock), found};
}

}  // namespace

std::optional<Departure> departure(const Image& drawn, const Image& reference,
                                   std::span<const PixelBox> roughlyPlaced) {
  const std::vector<char> rough = roughPixels(drawn, roughlyPlaced);
  return blocksOf(unlikePixels(drawn, reference, rough), rough, drawn.width, drawn.height).second;
}

Image unlikeness(const Image& drawn, const Image& reference, std::span<const PixelBox> roughlyPlaced) {
  const std::vector<char> rough = roughPixels(drawn, roughlyPlaced);
  const std::vector<char> unlike = unlikePixels(drawn, reference, rough);
  const std::vector<char> blocks = blocksOf(unlike, rough, drawn.width, drawn.height).first;
  Image marked = drawn;
  for (std::size_t i = 0; i < marked.pixels.size(); ++i) {
    Color& pixel = marked.pixels[i];
    const auto faded = [](std::uint8_t value) { return static_cast<std::uint8_t>(160 + value / 4); };
    if (blocks[i])
      pixel = {255, 0, 255, 255};
    else if (!unlike[i])
      pixel = {faded(pixel.r), faded(pixel.g), faded(pixel.b), 255};
  }
  return marked;
}

}  // namespace park
