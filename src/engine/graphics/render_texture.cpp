/*
 * Keeps a sheet of pixels in memory, stamps scaled pictures on it and draws the part that has been
 * stamped. stamp() works in image coordinates with y down, widens the stamped area and drops the
 * cached texture. The next draw() copies that area into a new texture, and further draws use it
 * again until the sheet changes.
 */
#include "engine/graphics/render_texture.h"

#include <algorithm>
#include <filesystem>

#include "engine/graphics/canvas.h"
#include "engine/platform.h"

namespace park {
namespace {

constexpr int kSamplesPerSide = 4;

/// A square of the image, given from its top left, as one pixel: its most opaque colour with its mean alpha.
Color condensed(const Image& image, Vec2 corner, float side) {
  const float step = side / kSamplesPerSide;
  Color colour = kTransparent;
  int alphaSum = 0;
  for (int row = 0; row < kSamplesPerSide; ++row) {
    for (int column = 0; column < kSamplesPerSide; ++column) {
      // The half steps put each sample in the middle of its cell of the 4 x 4 grid.
      const Vec2 point = corner + Vec2{column + 0.5, row + 0.5} * step;
      // Points outside the image count as clear: they add nothing, but the mean below still
      // divides by all 16, which softens the picture's border.
      if (point.x < 0 || point.y < 0 || point.x >= image.width || point.y >= image.height) continue;
      const Color sample = image.at(static_cast<int>(point.x), static_cast<int>(point.y));
      alphaSum += sample.a;
      if (sample.a > colour.a) colour = sample;
    }
  }
  colour.a = static_cast<std::uint8_t>(alphaSum / (kSamplesPerSide * kSamplesPerSide));
  return colour;
}

int pixelAt(float coordinate, int limit) {
  return static_cast<int>(std::clamp(coordinate, 0.0f, static_cast<float>(limit)));
}

}  // namespace

RenderTexture::RenderTexture(Size size)
    : image_(static_cast<int>(size.width), static_cast<int>(size.height)) {
  setSize(size);
  setAnchor({0.5f, 0.5f});
}

void RenderTexture::stamp(const Texture& picture, Vec2 centre, float scale) {
  // From here on y points down, as in the image. The area has a clear pixel all round, for smooth filtering.
  const Rect box = Rect::around({centre.x, size().height - centre.y}, picture.size() * scale);
  // The far edges are exclusive: a box from 10 to 20 gives 9 and 22, so columns 9 to 21 are
  // visited. Clamping keeps a stamp that hangs over the sheet's edge within the image.
  const Area area{pixelAt(box.x - 1, image_.width), pixelAt(box.y - 1, image_.height),
                  pixelAt(box.right() + 2, image_.width), pixelAt(box.top() + 2, image_.height)};
  const Scale density = picture.density();
  for (int y = area.top; y < area.bottom; ++y) {
    for (int x = area.left; x < area.right; ++x) {
      Color& pixel = image_.at(x, y);
      // No ink can be more opaque than this, so the sampling is spared.
      if (pixel.a == 255) continue;
      // Goes back from the sheet to the picture's units and then, by its density, to its pixels.
      // At density 2 and scale 0.5, one sheet pixel covers a square of 4 picture pixels a side.
      const Vec2 inPicture = (Vec2{x, y} - box.origin()) / scale;
      const Color ink =
          condensed(picture.image(), {inPicture.x * density.x, inPicture.y * density.y}, density.x / scale);
      if (ink.a > pixel.a) pixel = ink;
    }
  }

  const Area before = stamped_.value_or(area);
  stamped_ = {std::min(before.left, area.left), std::min(before.top, area.top),
              std::max(before.right, area.right), std::max(before.bottom, area.bottom)};
  // The texture holds a copy of the pixels, so it is out of date after any stamp.
  shown_.reset();
}

void RenderTexture::clear() {
  std::ranges::fill(image_.pixels, kTransparent);
  stamped_.reset();
  shown_.reset();
}

bool RenderTexture::saveToFile(const std::string& path) const {
  if (platform().images.writePng(image_, path)) return true;
  std::error_code ignored;
  // This overload reports an error instead of throwing; the caller learns of the failure from the
  // false below.
  std::filesystem::remove(path, ignored);
  return false;
}

void RenderTexture::draw(const DrawContext& context) const {
  if (!stamped_) return;
  const auto [left, top, right, bottom] = *stamped_;
  // A stamp wholly off the sheet leaves an area without pixels.
  if (left == right || top == bottom) return;
  if (!shown_) {
    Image part(right - left, bottom - top);
    for (int y = top; y < bottom; ++y) std::copy_n(&image_.at(left, y), part.width, &part.at(0, y - top));
    shown_.emplace("", std::move(part));
  }
  // The area's bottom edge is measured from the top, the node's y from the bottom: for a sheet 100
  // high and a bottom of 70, the part starts at 30.
  const Transform toView = context.toView * Transform::translation({left, image_.height - bottom});
  context.canvas.drawTexture(*shown_, Rect::of(shown_->size()), toView, kWhite.faded(context.opacity));
}

}  // namespace park
