#pragma once

// The 26 letters in a strip, each with a picture. A tap says one and makes it the letter that the writing
// button opens on the pad.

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

  Letter current_;
};

}  // namespace park
