#pragma once

#include <string>
#include <vector>

#include "engine/core/geometry.h"

namespace park {

/// One finger. All points are in the view.
struct Touch {
  int finger = 0;
  Vec2 point;
  /// Where the last event for this finger was.
  Vec2 previous;
  Vec2 start;
  /// For a move: every point that the device has reported since `previous`, ending with `point`.
  std::vector<Vec2> trail;
};

/// A node's answer to a finger going down.
enum class TouchResponse {
  Ignore,
  /// Follow this finger; nodes further back are asked as well.
  Claim,
  /// Follow this finger and hide it from the nodes further back.
  Swallow,
};

enum class Key { Back = 6 };

/// What the keyboard or an input method does to the text that is being edited.
struct TextEdit {
  enum class Kind {
    Insert,
    /// `text` is what an input method has gathered so far; it is shown but not yet part of the text.
    Compose,
    DeleteBackward,
  };

  Kind kind = Kind::Insert;
  std::string text;
};

}  // namespace park
