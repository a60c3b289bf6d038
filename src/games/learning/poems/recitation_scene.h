#pragma once

// The recitation. The child sees a poem's title, author and four lines, and taps a row to hear it or the play
// button to hear them all, over and over.

#include <vector>

#include "common/screen.h"
#include "games/learning/poems/poem.h"
#include "games/learning/poems/recital.h"

namespace park {

class GameSence401Study : public Screen {
 public:
  static ScenePtr createScene(int id);

  explicit GameSence401Study(int id);

 private:
  void addRows();

  void touchBegan(const Touch& touch) override;
  void keyback() override;

  void toggleAutoPlay();
  void autoPlayTick();
  void playOneRow(int row);
  void updatePlayButton();
  void turnTo(int step);

  Poem poem_;
  Recital recital_;
  std::vector<Label*> rows_;
  Sprite* backButton_;
  Sprite* playButton_;
  Sprite* previousButton_;
  Sprite* nextButton_;
};

}  // namespace park
