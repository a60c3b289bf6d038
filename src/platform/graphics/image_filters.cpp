#include "platform/graphics/image_filters.h"

#include <algorithm>

namespace park {
bool isOpaque(const Image& image) {
  return std::ranges::all_of(image.pixels, [](Color pixel) { return pixel.a == 255; });
}

}  // namespace park
