#pragma once

// The 26 letters in a strip, each with a picture. A tap says one and marks it with a pencil as the letter
// that the writing button opens on the pad.

#include "engine/widgets/widget.h"
#include "writing/letters/letter.h"
#include "writing/writing_screen.h"

namespace park {

class GameSence501Table : public WritingScreen {
 public:
  static ScenePtr createScene(int itemNo);

  explicit GameSence501Table(Letter current);

 private:
  void keyback() override;

  void addLetters();
  void markCurrent(Layout* item);

  Letter current_;
  Sprite* mark_ = nullptr;
};

}  // namespace park
