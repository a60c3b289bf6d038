#include "engine/widgets/button.h"

#include "engine/graphics/sprite.h"

namespace park {

Button::Button(std::string_view picture, std::string_view pressedPicture)
    : picture_(picture), pressedPicture_(pressedPicture), face_(addSprite(picture, {}, {.z = -1})) {
  setSize(face_->size());
  face_->setPosition(size().centre());
}

void Button::setEnabled(bool enabled) {
  Widget::setEnabled(enabled);
  face_->setTint(enabled ? kWhite : Color{170, 170, 170, 200});
}

void Button::setHighlighted(bool highlighted) {
  if (pressedPicture_.empty()) {
    face_->setScale(highlighted ? 1.05f : 1.0f);
  } else {
    face_->setPicture(highlighted ? pressedPicture_ : picture_);
  }
}

void Button::pressed(const Touch&) {
  setHighlighted(true);
}

void Button::dragged(const Touch& touch) {
  setHighlighted(contains(touch.point));
}

void Button::released(const Touch& touch, bool completed) {
  setHighlighted(false);
  if (completed && contains(touch.point) && clicked_) clicked_();
}

}  // namespace park
