#pragma once

// The door to the bomb quiz. The child taps one of two buttons: a new run, or the stored one continued.

#include <memory>

#include "common/screen.h"

namespace park {

class Game516GateSence : public Screen {
 public:
  /// There is only one page.
  static ScenePtr createScene(int /*page*/, bool changeBgMusic) {
    return std::make_unique<Game516GateSence>(changeBgMusic);
  }

  explicit Game516GateSence(bool changeBgMusic);

 private:
  Sprite* addSpriteIcon(std::string_view picture, Vec2 place);

  void touchEnded(const Touch& touch) override;
  void keyback() override;

  Sprite* backButton_ = nullptr;
  Sprite* newGameButton_ = nullptr;
  Sprite* continueButton_ = nullptr;
};

}  // namespace park
