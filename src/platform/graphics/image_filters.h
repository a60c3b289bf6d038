#pragma once

#include "engine/graphics/image.h"

namespace park {

bool isOpaque(const Image& image);

}  // namespace park
