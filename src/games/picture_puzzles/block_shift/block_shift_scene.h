#pragma once

// The child copies the pattern of a small board onto a large one. A tap on a cell brings up four arrows,
// which push its whole row or column round by one.

#include <vector>

#include "common/choosers/gate_grid.h"
#include "common/play/timed_frame.h"
#include "games/picture_puzzles/block_shift/block_levels.h"

namespace park {

extern const GateGridStyle kBlockShiftGrid;
struct Game514GateSence : GateGridScene<kBlockShiftGrid> {};

class GameSence514 : public TimedFrame {
 public:
  static ScenePtr createScene(int id) { return std::make_unique<GameSence514>(id); }

  explicit GameSence514(int id);

 private:
  struct Arrow {
    BlockBoard::Direction direction;
    Sprite* sprite;
  };

  void addBlock();
  void addDirectionBtn();

  void playTouchBegan(const Touch& touch) override;
  void pushArrowAt(Vec2 point);
  void selectCellAt(Vec2 point);
  void blinkCross();
  void showDirectionBtn();
  bool isGameWin() const { return board_ == target_; }

  BlockBoard target_ = blockLevel(gate()).target;
  BlockBoard board_ = blockLevel(gate()).start;
  /// Means nothing while the arrows are hidden.
  BlockBoard::Cell selected_{};
  /// One for each cell of the large board, row by row.
  std::vector<Sprite*> blockSprites_;
  std::vector<Arrow> arrows_;
};

}  // namespace park
