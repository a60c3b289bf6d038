#pragma once

// Pictures and motions that several of the physics games use.

#include <string_view>

#include "engine/scene/actions.h"
#include "engine/scene/node.h"

namespace park {

/// Shows `count` frames that lie side by side in a sprite's picture, the first of them at `first`.
Tween animateStrip(const Rect& first, int count, float secondsPerFrame);

/// Makes a sprite of a strip of four coins show one that spins.
void spinCoin(Sprite* coin);

/// Adds a small plate at the left edge, at that percentage of the view's height, with a white number on it.
/// Returns the number's label.
Label* addCounter(Node* scene, std::string_view picture, int number, float height, float textSize = 22);

}  // namespace park
