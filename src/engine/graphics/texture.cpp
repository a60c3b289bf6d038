#include "engine/graphics/texture.h"

#include "engine/graphics/pending_image.h"

namespace park {

const Image& Texture::image() const {
  return pending_ ? pending_->get() : image_;
}

bool Texture::isDecoded() const {
  return !pending_ || pending_->isReady();
}

}  // namespace park
