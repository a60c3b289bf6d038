#include "engine/graphics/texture.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/canvas.h"
#include "engine/graphics/pending_image.h"
#include "engine/graphics/texture_cache.h"

namespace park {
namespace {

/// The smallest whole number of pixels to a unit of the view that is at least `outputDensity`.
int wholeDensity(float outputDensity) {
  // A little latitude, so that a window a pixel too tall does not ask for twice the memory.
  return std::max(1, static_cast<int>(std::ceil(outputDensity - 0.02f)));
}

}  // namespace

Texture::Texture(std::string name, Size size, std::shared_ptr<const PendingImage> pending,
                 TextureCache* cache)
    : name_(std::move(name)), size_(size), cache_(cache), pending_(std::move(pending)) {}

const Image& Texture::image() const {
  return pending_ ? pending_->get() : image_;
}

bool Texture::isDecoded() const {
  return !pending_ || pending_->isReady();
}

Scale Texture::density() const {
  const Image& pixels = image();
  if (pixels.pixels.empty() || size_.width <= 0 || size_.height <= 0) return {};
  return {static_cast<float>(pixels.width) / size_.width, static_cast<float>(pixels.height) / size_.height};
}

Texture::InPixels Texture::inPixels(const Rect& part, const Transform& toView) const {
  // Whatever the file holds, the picture covers its size in the view.
  const Scale density = this->density();
  return {{part.x * density.x, part.y * density.y, part.width * density.x, part.height * density.y},
          toView * Transform::scaling({1 / density.x, 1 / density.y})};
}

void Texture::draw(Canvas& canvas, const Rect& part, const Transform& toView, Color tint) const {
  suit(wholeDensity(canvas.density()));
  if (isEmpty()) return;
  const auto [source, toViewFromPixels] = inPixels(part, toView);
  canvas.drawTexture(*this, source, toViewFromPixels, tint);
}

void Texture::prepare(Canvas& canvas, const Rect& part, const Transform& toView, Color tint) const {
  // Finding out whether other pixels are wanted waits for these.
  if (!isDecoded()) return;
  suit(wholeDensity(canvas.density()));
  if (!isDecoded() || isEmpty()) return;
  const auto [source, toViewFromPixels] = inPixels(part, toView);
  canvas.prepareTexture(*this, source, toViewFromPixels, tint);
}

void Texture::suit(int density) const {
  if (!cache_) return;
  cache_->wantDensity(density);
  if (replacement_ && replacement_->isReady()) {
    pending_ = std::exchange(replacement_, nullptr);
    upload_.reset();
  }
  if (density == suitedTo_ || replacement_) return;
  suitedTo_ = density;
  // This waits for the pixels, as the drawing that follows would.
  if (halvingsFor(pending_->fileSize(), size_, density) != pending_->halvings()) {
    replacement_ = cache_->decodeAgain(name_, size_, density);
  }
}

}  // namespace park
