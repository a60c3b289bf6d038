/*
 * Draws a rectangle of a texture into the node's box. The rectangle sets the box's size, while
 * setTexture() swaps the texture and leaves both alone. Each way of changing the texture also
 * forgets the one announced by setComing().
 */
#include "engine/graphics/sprite.h"

#include "engine/graphics/canvas.h"

namespace park {

Sprite* Node::addSprite(std::string_view picture, Vec2 position, const Placement& placement) {
  return add(std::make_unique<Sprite>(picture), position, placement);
}

Sprite::Sprite(TexturePtr texture) {
  setAnchor({0.5f, 0.5f});
  setPicture(std::move(texture));
}

void Sprite::setTexture(std::string_view picture) {
  texture_ = texture(picture);
  coming_ = nullptr;
}

void Sprite::setPicture(std::string_view picture) {
  setPicture(texture(picture));
}

void Sprite::setPicture(TexturePtr texture) {
  texture_ = std::move(texture);
  coming_ = nullptr;
  // The texture is read here at once, so it must not be null.
  setTextureRect(Rect::of(texture_->size()));
}

void Sprite::setTextureRect(const Rect& rect) {
  rect_ = rect;
  setSize(rect.size());
}

void Sprite::draw(const DrawContext& context) const {
  drawPart(context, Rect::of(size()));
}

void Sprite::drawPart(const DrawContext& context, const Rect& part) const {
  if (!context.toView.hull(part).intersects(context.clip)) return;

  // A swapped-in texture may be smaller than the rectangle.
  const Rect wanted{rect_.x + part.x, rect_.top() - part.top(), part.width, part.height};
  const Rect source = wanted.intersection(Rect::of(texture_->size()));
  if (source.width <= 0 || source.height <= 0) return;

  Transform toView = context.toView;
  // Mirrors about the middle of the rectangle: at a width of 100, x = 10 lands on 90.
  if (flippedX_) toView = toView * Transform{.xAxis = {-1, 0}, .origin = {rect_.width, 0}};
  // Puts what is left after clipping back in its place: a texture 80 high in a rectangle of 100
  // starts 20 up.
  toView = toView * Transform::translation({source.x - rect_.x, rect_.top() - source.top()});
  texture_->draw(context.canvas, source, toView, tint_.faded(context.opacity));
  // A frame of an animation has the size of the one before.
  if (coming_ && coming_->size() == texture_->size() && rect_ == Rect::of(texture_->size())) {
    coming_->prepare(context.canvas, source, toView, tint_.faded(context.opacity));
  }
}

}  // namespace park
