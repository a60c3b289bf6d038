#pragma once

#include <optional>
#include <span>
#include <vector>

#include <SDL.h>

namespace park {

/// A part of a warped picture whose two opposite sides stay upright, or level, and each show one column (row)
/// of the picture, as every cell of a picture tilted about an upright (level) line does. Each column (row) of
/// pixels between those sides then shows one column (row) of the picture, stretched, which SDL's software
/// renderer copies many times faster than it fills the two triangles. Positions are in output pixels, points
/// of the picture from 0 to 1.
struct Band {
  /// Whether the two sides are upright; if not, they are level.
  bool upright = true;
  /// Where the two sides are: their x if upright, else their y; the first is the smaller.
  float side[2]{};
  /// Where each side starts and ends across: its top and bottom if upright, else its left and right.
  float start[2]{};
  float end[2]{};
  /// The column (row) of the picture that each side shows.
  float sourceSide[2]{};
  /// The part of that column (row) that it shows, from its start to its end.
  float sourceStart = 0;
  float sourceEnd = 0;
  SDL_Color color{};
};

/// The band that two triangles make, given as a quad's corners 0, 1, 2 and 0, 2, 3, or nothing if they are
/// not one or show the picture mirrored.
std::optional<Band> bandOf(std::span<const SDL_Vertex> triangles);

/// Copies the bands from `picture`, cut to `clip`, as strips narrow enough that their edges step by at most a
/// pixel. Bands must not overlap, since they are drawn in another order. The picture's colour, alpha and
/// blend modes are left as they were.
void drawBands(SDL_Renderer& renderer, SDL_Texture& picture, std::vector<Band> bands, const SDL_Rect& clip);

}  // namespace park
