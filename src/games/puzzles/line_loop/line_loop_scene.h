#pragma once

// The line loop. The child sees points of two kinds, some of them moving, and drags lines from one kind to
// the other until a single loop that crosses nothing runs through them all. A point stops for good when a
// line starts or ends on it.

#include <optional>
#include <vector>

#include "common/choosers/gate_grid.h"
#include "engine/graphics/draw_node.h"
#include "games/puzzles/line_loop/line_loop_levels.h"
#include "games/puzzles/puzzle_frame.h"

namespace park {

extern const GateGridStyle kLineLoopGrid;
struct Game1GateSence : GateGridScene<kLineLoopGrid> {};

class GameSence1 : public PuzzleFrame {
 public:
  static ScenePtr createScene(int id) { return std::make_unique<GameSence1>(id); }

  explicit GameSence1(int id);

 private:
  struct Drag {
    int startId;
    /// Nothing until the finger has moved.
    std::optional<Vec2> touchPoint;
  };

  void initData() override;
  void addPowerSprites();
  void addPowerSprite(const Game1PowerPoint& point);
  std::optional<int> pointAt(Vec2 place) const;

  void playTouchBegan(const Touch& touch) override;
  void playTouchMoved(const Touch& touch) override;
  void playTouchEnded(const Touch& touch) override;
  void resultShown() override { resetDrawState(); }

  void joinTo(int end);
  void refuse(LineRefusal refusal, Vec2 place);
  void playMsgAction(Vec2 place, LineRefusal refusal);
  void resetDrawState();
  /// Called whenever a line or the drag has changed.
  void onDraw();

  const LineLoopLevel& level_;
  LineLoop loop_;
  DrawNode* drawNode_;
  std::vector<Sprite*> powerSpriteMap_;
  std::optional<Drag> drag_;
};

}  // namespace park
