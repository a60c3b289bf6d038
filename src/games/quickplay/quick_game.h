#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "common/screen.h"

namespace park {

/// The brown of prompts and of the numbers on balloons.
inline constexpr Color kDarkInk{28, 18, 0};

struct QuickGameSetup {
  std::string sceneName;
  std::string_view background;
  std::string_view backButton;
  /// The hub or list that the game was opened from.
  std::function<ScenePtr()> wayBack;
};

/// A number game or a balloon challenge. Its voice is its only instruction, so it plays without music, and
/// leaving it cuts the voice off.
class QuickGame : public Screen {
 protected:
  /// The games count their time in ticks of this length.
  static constexpr float kTickSeconds = 0.1f;

  explicit QuickGame(QuickGameSetup setup);

  /// A finger went down, and not on the back button.
  virtual void tapped(Vec2 point) = 0;
  void keyback() final;

  Sprite* backSprite() const { return backSprite_; }

  /// Shown at half its font's size, like all text in these games.
  Label* addCaption(std::string text, Vec2 place, float fontSize, Color color = kBlack);

 private:
  void touchBegan(const Touch& touch) final;

  std::function<ScenePtr()> wayBack_;
  Sprite* backSprite_;
};

}  // namespace park
