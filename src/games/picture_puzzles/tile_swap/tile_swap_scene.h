#pragma once

// The child looks at a picture for half a minute. Then it is cut into shuffled tiles, and the child restores
// it against the clock, tapping two tiles at a time to swap them.

#include <optional>
#include <vector>

#include "common/choosers/gate_grid.h"
#include "common/play/timed_frame.h"
#include "games/picture_puzzles/tile_swap/tile_board.h"

namespace park {

extern const GateGridStyle kTileSwapGrid;
struct Game513GateSence : GateGridScene<kTileSwapGrid> {};

class GameSence513 : public TimedFrame {
 public:
  static ScenePtr createScene(int id) { return std::make_unique<GameSence513>(id); }

  explicit GameSence513(int id);

 private:
  void addControls();
  void waitingTouchBegan(const Touch& touch) override;
  void secondWaited() override;
  void startGame();

  void playTouchBegan(const Touch& touch) override;
  void tapTile(int tile);
  void swapTiles(int tile, int other);
  void moveToCallback();
  void secondPlayed() override;
  void resultShown() override;
  void showVerdict();

  TileBoard board_{rng()};
  std::vector<Sprite*> tiles_;
  /// The blinking first tile of a pair.
  std::optional<int> selectedTile_;
  int movingTiles_ = 0;
  int memoriseLeft_;
  Label* timeLabel_ = nullptr;
  ProgressBar* bar_ = nullptr;
  Sprite* hint_ = nullptr;
  Sprite* startButton_ = nullptr;
  Sprite* frame_ = nullptr;
  Sprite* wholePicture_ = nullptr;
};

}  // namespace park
