/*
 * Reads and writes image files through SDL_image, and turns SDL surfaces into the engine's images.
 */
#pragma once

#include "engine/platform.h"

struct SDL_Surface;

namespace park {

class SdlImages : public ImageCodec {
 public:
  SdlImages();
  ~SdlImages() override;

  std::optional<Image> decode(const std::string& path) const override;
  std::optional<Size> peekSize(const std::string& path) const override;
  bool writePng(const Image& image, const std::string& path) const override;
};

// Gives nothing if the conversion fails.
std::optional<Image> copyPixels(SDL_Surface& surface);

}  // namespace park
