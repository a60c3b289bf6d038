#pragma once

// The numbers and bars that tell the child how the play stands.

#include <string_view>

#include "engine/graphics/label.h"
#include "engine/graphics/progress_bar.h"

namespace park {

struct BadgeStyle {
  /// Of the plate alone.
  Scale scale;
  int z = 0;
  /// From the plate's centre.
  Vec2 numberOffset{18, 0};
  float fontSize = 22;
  float numberScale = 1;
};

/// Adds a plate such as "game_gate.png" with a white number on it, and returns the number's label.
Label* addBadge(Node* parent, std::string_view picture, int number, Vec2 place, const BadgeStyle& style);

/// Adds the long, full bar and its track.
ProgressBar* addLongBar(Node* parent, Vec2 place, int z);

}  // namespace park
