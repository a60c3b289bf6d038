#include <set>

#include "games/puzzles/polyomino/polyomino_scene.h"
#include "support/game_test.h"

namespace park {
namespace {

constexpr float kPitch = 50.4f;

/// Where one block of a level goes.
struct Move {
  int turns;
  GridCell corner;
};

int distinctTurns(PolyominoShape shape) {
  using enum PolyominoShape;
  if (shape == Single || shape == Square) return 1;
  return shape == Domino || shape == S ? 2 : 4;
}

/// Covers the first free cell in every way that the remaining blocks allow, and goes on from there.
bool cover(PolyominoBoard& board, const std::vector<PolyominoShape>& blocks,
           std::vector<std::optional<Move>>& moves) {
  static const std::vector<GridCell> kCells = PolyominoBoard::cells();
  const auto target = std::ranges::find_if(kCells, [&](GridCell cell) { return board.isFree(cell); });
  if (target == kCells.end()) return true;

  std::set<PolyominoShape> tried;
  for (std::size_t i = 0; i < blocks.size(); ++i) {
    if (moves[i] || !tried.insert(blocks[i]).second) continue;
    Polyomino shape(blocks[i]);
    for (int turns = 0; turns < distinctTurns(blocks[i]); ++turns, shape.turnClockwise()) {
      const GridCell first = std::ranges::min(shape.cells(), {}, [](GridCell cell) {
        return std::pair{cell.row, cell.column};
      });
      const GridCell corner{target->column - first.column, target->row};
      if (!board.place(shape, corner)) continue;
      moves[i] = Move{turns, corner};
      if (cover(board, blocks, moves)) return true;
      moves[i].reset();
      board.lift(shape, corner);
    }
  }
  return false;
}

TEST(PolyominoBoardRules, RefusesABlockThatIsNotWhollyOnFreeCells) {
  // This figure has cells at the right end of one row and at the left end of the next.
  PolyominoBoard board(polyominoLevel(19).figure);
  Polyomino lying(PolyominoShape::Domino);
  lying.turnClockwise();
  EXPECT_FALSE(board.place(lying, {10, 3}));
  EXPECT_FALSE(board.place(lying, {3, 1}));
  EXPECT_FALSE(board.place(Polyomino(PolyominoShape::Domino), {4, 7}));
  EXPECT_TRUE(board.place(lying, {9, 3}));
  EXPECT_FALSE(board.place(lying, {8, 3}));
  EXPECT_TRUE(board.isFree({8, 3}));
}

class PolyominoPlay : public GameTest {
 protected:
  /// Returns the blocks in the order of the level.
  std::vector<const Node*> openGate(int gate) {
    open(GameSence4::createScene(gate));
    if (gate == 1) tapPicture("game4_msg_tishi");
    std::vector<const Node*> blocks;
    for (const ShownNode& shown : pictures("game4_block_")) {
      if (shown.picture->ends_with("_1.png")) blocks.push_back(shown.node);
    }
    takeEffects();
    return blocks;
  }

  static Vec2 centreOf(GridCell cell) { return {40 + kPitch * cell.column, 379.2f - kPitch * cell.row}; }

  /// A place on a block that has the given shape at the moment.
  static Vec2 gripOf(const Node* block, const Polyomino& shape) {
    const GridCell cell = shape.cells().front();
    const Rect box = block->viewBox();
    return {box.x + kPitch * (cell.column + 0.5f), box.top() - kPitch * (cell.row + 0.5f)};
  }

  /// Drags slowly enough not to count as a tap, and a little off the mark.
  void carry(Vec2 from, Vec2 to) { drag(from, to + Vec2{9, -9}, 12); }

  void play(const Node* block, PolyominoShape kind, const Move& move) {
    Polyomino shape(kind);
    for (int turn = 0; turn < move.turns; ++turn, shape.turnClockwise()) tap(gripOf(block, shape));
    const Vec2 farCorner = centreOf(move.corner + GridCell{shape.columns() - 1, shape.rows() - 1});
    carry(gripOf(block, shape), (centreOf(move.corner) + farCorner) / 2);
  }
};

TEST_F(PolyominoPlay, EveryGateIsSolvedByTouchWithAllItsBlocks) {
  for (int gate = 1; gate <= kPolyominoGates; ++gate) {
    SCOPED_TRACE(gate);
    const PolyominoLevel& level = polyominoLevel(gate);
    PolyominoBoard board(level.figure);
    std::vector<std::optional<Move>> moves(level.blocks.size());
    ASSERT_TRUE(cover(board, level.blocks, moves));

    const auto blocks = openGate(gate);
    for (int i = std::ssize(blocks) - 1; i >= 0; --i) play(blocks[i], level.blocks[i], moves[i].value());
    wait(1);
    ASSERT_TRUE(shows(gate == kPolyominoGates ? "resultbg_finish" : "resultbg_success"));
  }
  tapPicture("btn_main");
  EXPECT_EQ(labels().front(), "13");
}

TEST_F(PolyominoPlay, TenMovesAreATapAndElevenADrag) {
  const Node* const single = openGate(1).back();
  drag(single->position(), {100, 100}, 10);
  EXPECT_EQ(single->rotation(), 90);
  drag(single->position(), {122, 100}, 11);
  EXPECT_EQ(single->rotation(), 90);
}

TEST_F(PolyominoPlay, ABlockThatMissesItsCellStaysWhereItWasDropped) {
  const Node* const single = openGate(1).back();
  for (const Vec2 place : {centreOf({4, 2}) + Vec2{16, 0}, centreOf({1, 1}) + Vec2{5, 5}}) {
    drag(single->position(), place, 12);
    wait(1);
    EXPECT_NEAR((single->position() - place).length(), 0, 0.01);
    EXPECT_THAT(takeEffects(), ElementsAre("ef_gamebtn.mp3"));
  }
}

TEST_F(PolyominoPlay, PickingABlockDuringItsSnapEndsTheSnapAndFreesItsCells) {
  const Node* const single = openGate(1).back();
  const Vec2 cell = centreOf({4, 2});
  carry(single->position(), cell);
  down(cell);
  move({100, 100});
  wait(1);
  EXPECT_EQ(single->position(), Vec2(100, 100));
  up({100, 100});

  takeEffects();
  carry(single->position(), cell);
  EXPECT_THAT(takeEffects(), ElementsAre("ef_gamebtn.mp3", "ef_push.mp3"));
  wait(0.5);
  EXPECT_NEAR((single->position() - cell).length(), 0, 0.01);
}

TEST_F(PolyominoPlay, ATapOnAPlacedBlockFreesItsCellsAndSnapsItAgainOnlyIfItStillFits) {
  using enum PolyominoShape;
  const auto blocks = openGate(1);
  const Node* const corner = blocks[2];
  play(corner, Corner, {0, {4, 2}});
  wait(0.5);
  const Vec2 placed = corner->position();
  takeEffects();

  // A square grid turns on the spot, so it lands on the cells it left, less the one it has turned away from.
  tap(gripOf(corner, Polyomino(Corner)));
  EXPECT_THAT(takeEffects(), ElementsAre("ef_gamebtn.mp3", "ef_push.mp3"));
  EXPECT_EQ(corner->rotation(), 90);
  EXPECT_NEAR((corner->position() - placed).length(), 0, 0.01);
  play(blocks[3], Single, {0, {4, 3}});
  EXPECT_THAT(takeEffects(), ElementsAre("ef_gamebtn.mp3", "ef_push.mp3"));

  // A grid of three by two turns into one of two by three, half a cell away from every snapping place.
  const Node* const tee = blocks[0];
  play(tee, SmallT, {0, {5, 3}});
  wait(0.5);
  takeEffects();
  tap(gripOf(tee, Polyomino(SmallT)));
  EXPECT_THAT(takeEffects(), ElementsAre("ef_gamebtn.mp3"));
  play(blocks[1], SmallT, {0, {5, 3}});
  EXPECT_THAT(takeEffects(), ElementsAre("ef_gamebtn.mp3", "ef_push.mp3"));
}

TEST_F(PolyominoPlay, OtherFingersAreIgnoredAndACancelDropsTheSelection) {
  const auto blocks = openGate(1);
  const Node* const single = blocks.back();
  down(single->position());
  move({100, 100});
  down(gripOf(blocks[2], Polyomino(PolyominoShape::Corner)), 1);
  move({300, 50}, 1);
  up({300, 50}, 1);
  cancel();
  drag({20, 300}, {200, 300});
  EXPECT_THAT(takeEffects(), ElementsAre("ef_gamebtn.mp3"));
  EXPECT_EQ(single->position(), Vec2(100, 100));
  EXPECT_EQ(single->rotation(), 0);

  tap({100, 100});
  EXPECT_EQ(single->rotation(), 90);
}

}  // namespace
}  // namespace park
