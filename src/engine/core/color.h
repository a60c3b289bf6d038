/*
 * A colour of four bytes, opaque white by default, whose alpha can be scaled.
 */
#pragma once

#include <cstdint>

namespace park {

/// Red, green, blue and straight (not premultiplied) alpha.
struct Color {
  std::uint8_t r = 255;
  std::uint8_t g = 255;
  std::uint8_t b = 255;
  std::uint8_t a = 255;

  constexpr bool operator==(const Color&) const = default;

  // Expects an opacity from 0 to 1; the cast truncates, so 255 at 0.5 gives 127.
  constexpr Color faded(float opacity) const {
    return {r, g, b, static_cast<std::uint8_t>(static_cast<float>(a) * opacity)};
  }
};

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kTransparent{0, 0, 0, 0};

}  // namespace park
