#pragma once

#include <SDL.h>

#include "engine/graphics/image.h"

namespace park {

bool isOpaque(const Image& image);

/// A rectangle of the picture in which every pixel is opaque, found about its middle, in its pixels: the
/// opaque run across the middle row, grown up and down for as long as it stays opaque. Empty if the middle
/// pixel is not opaque.
SDL_Rect opaquePart(const Image& image);

}  // namespace park
