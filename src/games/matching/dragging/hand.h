#pragma once

#include <utility>

#include "engine/graphics/sprite.h"

namespace park {

/// The one sprite that the child is dragging. Only the finger that picked it up moves it and drops it, so a
/// palm resting on the screen does no harm.
class Hand {
 public:
  /// The sprite is drawn at `carriedZ` while it is held, and at `droppedZ` afterwards.
  Hand(int carriedZ, int droppedZ) : carriedZ_(carriedZ), droppedZ_(droppedZ) {}

  void pickUp(Sprite* sprite, const Touch& touch) {
    letGo();
    held_ = sprite;
    finger_ = touch.finger;
    held_->setZ(carriedZ_);
  }

  /// The sprite's centre goes to the finger.
  void follow(const Touch& touch) {
    if (held_ && touch.finger == finger_) held_->setPosition(touch.point);
  }

  /// The sprite that this touch drops by ending, or null.
  Sprite* drop(const Touch& touch) { return touch.finger == finger_ ? letGo() : nullptr; }

  /// Leaves the sprite where it is.
  Sprite* letGo() {
    if (held_) held_->setZ(droppedZ_);
    return std::exchange(held_, nullptr);
  }

 private:
  int carriedZ_;
  int droppedZ_;
  Sprite* held_ = nullptr;
  int finger_ = 0;
};

}  // namespace park
