#pragma once

// Coloured monsters glide towards a running boy. The child taps the button of a monster's colour, which sends
// it away and paints the world in that colour. A wrong colour, or a monster that comes too near, ends the
// run.

#include <map>
#include <vector>

#include "common/screen.h"
#include "engine/graphics/bitmap_label.h"
#include "games/learning/colour_runner/colour_run.h"

namespace park {

class GameSence306 : public Screen {
 public:
  /// There is one endless level, whatever the id.
  static ScenePtr createScene(int /*id*/) { return std::make_unique<GameSence306>(); }

  GameSence306();

 private:
  void runDaoJiShiAnimOnce();
  void initGame();
  void runBoyAnimRepeatForever();
  void updateMoneyLabel();
  BitmapLabel* addNumber(int number, Vec2 place, const Placement& placement = {});

  void tick();
  void addButtonList();
  void addEnemyList();

  void touchBegan(const Touch& touch) override;
  void keyback() override;
  void tapColour(int colour);
  void changeBg(int colour);
  void changeBgXl(int colour);

  void gameOver();
  void showResult(int bestScore);

  ColourRun run_;
  /// It ticks from the start, counts once the countdown is over, and stops with the end of the run.
  TaskHandle ticker_;
  bool started_ = false;
  /// The one of the current colour, also while it is still sliding in.
  Sprite* background_ = nullptr;
  Sprite* backButton_ = nullptr;
  Sprite* boy_ = nullptr;
  BitmapLabel* scoreLabel_ = nullptr;
  /// In the order of the run's buttons.
  std::vector<Sprite*> buttons_;
  /// By colour.
  std::map<int, Sprite*> objects_;
  Sprite* resultBackButton_ = nullptr;
  Sprite* replayButton_ = nullptr;
};

}  // namespace park
