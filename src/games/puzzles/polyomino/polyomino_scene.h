#pragma once

// The polyomino puzzle. The child drags blocks from a pile on the right onto a board until they cover its
// figure exactly. A tap turns a block, and a placed block can be taken up again.

#include <optional>
#include <vector>

#include "common/choosers/gate_grid.h"
#include "games/puzzles/polyomino/polyomino_levels.h"
#include "games/puzzles/puzzle_frame.h"

namespace park {

inline constexpr int kPolyominoGatesPerPage = 12;

extern const GateGridStyle kPolyominoGrid;
struct Game4GateSence : GateGridScene<kPolyominoGrid> {};

class GameSence4 : public DragPuzzle {
 public:
  static ScenePtr createScene(int id) { return std::make_unique<GameSence4>(id); }

  explicit GameSence4(int id);

 private:
  struct Block {
    Polyomino shape;
    Sprite* sprite;
    /// While it is placed: the cell under the top left cell of its grid.
    std::optional<GridCell> corner;

    Game4BlockSquare squares() const { return {shape, sprite->boundingBox()}; }
  };

  void addSlimTopBar();
  void initData() override { initGateInfo(gate()); }
  void initGateInfo(int id);
  void addNewBlock(PolyominoShape shape);
  void addBlockBg();

  bool pick(Vec2 point) override;
  void carry(Vec2 point) override;
  void drop(Vec2 point) override;
  void cancelDrag() override;
  void lift(Block& block);
  void snapIfItFits(Block& block);

  PolyominoBoard board_;
  /// The top of the pile first: where blocks overlap, the earlier one is picked.
  std::vector<Block> blocks_;
  /// During a drag.
  Block* selected_ = nullptr;
  int moveCount_ = 0;
};

}  // namespace park
