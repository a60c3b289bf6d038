#pragma once

#include "engine/graphics/image.h"
#include "platform/sdl_handles.h"

namespace park {

/// The pixels as a surface that only borrows them, to be read.
SurfaceHandle viewOf(const Image& image);

}  // namespace park
