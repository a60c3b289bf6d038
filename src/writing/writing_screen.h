#pragma once

#include <functional>
#include <string_view>

#include "common/screen.h"
#include "engine/widgets/button.h"

namespace park {

/// A picture with its place in the view.
struct Piece {
  std::string_view picture;
  Vec2 place;
  Scale scale;
};

/// A scene of the writing families. They have no music, so that the voices are heard, and their back button
/// acts as soon as it is touched.
class WritingScreen : public Screen {
 protected:
  WritingScreen(std::string_view name, std::string_view background, const Piece& backButton);

  /// A touch has begun anywhere but on the back button or a widget.
  virtual void touchedAt(Vec2) {}

  Sprite* addPiece(const Piece& piece);
  Button* addButton(const Piece& piece, std::function<void()> clicked);
  /// A button that leads to another scene.
  void addWayButton(const Piece& piece, std::function<ScenePtr()> destination, Transition transition);

  /// Plays the button sound and goes on to another scene.
  static void leaveFor(ScenePtr next, Transition transition);

 private:
  void touchBegan(const Touch& touch) final;

  Sprite* backButton_;
};

}  // namespace park
