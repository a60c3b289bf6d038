#pragma once

#include <optional>
#include <span>

#include "engine/graphics/image.h"

namespace park {

/// A rectangle of whole pixels, from the top left.
struct PixelBox {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

/// Where a frame drawn one way departs from the same frame drawn another: what a child would see as a
/// different picture, not what two ways of smoothing make of the same one.
///
/// A pixel is unlike where its colour lies well outside those near it in the other frame, either way round;
/// an edge smoothed otherwise leaves at most a line of such pixels. Where a block of them lies together, as
/// where a part of a picture is missing, misplaced or of another colour, the frames depart.
struct Departure {
  /// The hull of the blocks of unlike pixels.
  PixelBox box;
  /// How many pixels lie in those blocks.
  long pixels = 0;
};

/// The frames must have the same size; nothing where they are alike. SDL puts upright pictures where they
/// belong, give or take the smoothing of a pixel, so there a pixel is unlike where its colour lies outside
/// those within a pixel of it, and a square of two by two departs: a picture put two pixels aside, or cut two
/// pixels short, does. Within `roughlyPlaced` it places pictures only to whole pixels, as it does turned
/// pictures and warps, so an edge may lie three pixels aside there, and a square of four by four departs.
std::optional<Departure> departure(const Image& drawn, const Image& reference,
                                   std::span<const PixelBox> roughlyPlaced);

/// Where to look: `drawn` faded, but for its unlike pixels, and with the squares of them that depart in
/// magenta.
Image unlikeness(const Image& drawn, const Image& reference, std::span<const PixelBox> roughlyPlaced);

}  // namespace park
