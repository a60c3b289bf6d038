#pragma once

// A board with the digits 0 to 9, each of which says its name when tapped. One button leads to writing them,
// the other to what has been written.

#include <vector>

#include "writing/writing_screen.h"

namespace park {

class GameSence10 : public WritingScreen {
 public:
  static ScenePtr createScene();

  GameSence10();

 private:
  void touchedAt(Vec2 point) override;
  void keyback() override;

  std::vector<Sprite*> digitList_;
};

}  // namespace park
