/*
 * Shows one of up to three faces in a single sprite and turns touches into clicks. The touch
 * handlers and the change of enabled state all go through setHighlighted, which picks the face and
 * its scale from the current state. The click is reported at the release, if the finger is still
 * on the button.
 */
#include "engine/widgets/button.h"

#include "engine/graphics/sprite.h"

namespace park {
namespace {

/// The same picture, nearly colourless and paler. A grey tint would only darken its colours.
TexturePtr greyed(const Texture& picture) {
  constexpr float kColourKept = 0.12f;
  constexpr float kPaleness = 0.3f;
  Image image = picture.image();
  for (Color& pixel : image.pixels) {
    // Taken before the loop below overwrites the channels. Green weighs most: pure red (255, 0, 0)
    // has a brightness of 76.5, pure green 153. Alpha is left as it is.
    const float brightness = static_cast<float>(3 * pixel.r + 6 * pixel.g + pixel.b) / 10;
    for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) {
      *channel = static_cast<std::uint8_t>(mix(mix(brightness, *channel, kColourKept), 255, kPaleness));
    }
  }
  return std::make_shared<Texture>(picture.name(), picture.size(), std::move(image));
}

}  // namespace

// Members are initialised in the header's order, so normalFace_ is ready when the sprite is made
// from it.
Button::Button(std::string_view picture, std::string_view pressedPicture, const ButtonStandIns& standIns)
    : picture_(picture),
      pressedPicture_(pressedPicture),
      standIns_(standIns),
      normalFace_(texture(picture)),
      pressedFace_(pressedPicture.empty() ? nullptr : texture(pressedPicture)),
      face_(add(std::make_unique<Sprite>(normalFace_), {}, {.z = -1})) {
  setSize(face_->size());
  face_->setPosition(size().centre());
}

// The base class must know the new state first, because setHighlighted reads isEnabled to choose
// the face. A press under way loses its highlight.
void Button::setEnabled(bool enabled) {
  Widget::setEnabled(enabled);
  setHighlighted(false);
}

void Button::setHighlighted(bool highlighted) {
  const bool swells = highlighted && pressedPicture_.empty() && standIns_.swellsWhenPressed;
  face_->setScale(swells ? 1.05f : 1.0f);
  if (isEnabled() || !standIns_.greysWhenDisabled) {
    face_->setPicture(highlighted && pressedFace_ ? pressedFace_ : normalFace_);
  } else {
    if (!disabledFace_) disabledFace_ = greyed(*normalFace_);
    face_->setPicture(disabledFace_);
  }
}

void Button::pressed(const Touch&) {
  setHighlighted(true);
}

// Sliding off the button takes the highlight away and sliding back restores it, which shows
// whether a release would click.
void Button::dragged(const Touch& touch) {
  setHighlighted(contains(touch.point));
}

void Button::released(const Touch& touch, bool completed) {
  setHighlighted(false);
  // The callback runs last, so a highlight or state that it sets is not undone here.
  if (completed && contains(touch.point) && clicked_) clicked_();
}

}  // namespace park
