#pragma once

#include "engine/graphics/image.h"

namespace park {

bool isOpaque(const Image& image);

/// Gives the transparent pixels along an outline their neighbour's colour. Smooth filtering mixes them in,
/// and would otherwise draw a dark fringe.
void bleedEdges(Image& image);

}  // namespace park
