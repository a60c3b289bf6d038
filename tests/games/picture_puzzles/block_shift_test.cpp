/*
 * Shows that each block level can be solved and then plays the first one by touch. A random search
 * works on the board alone and returns a list of pushes; the level test needs just that there is
 * one, while the scene test carries it out through taps on a cell and an arrow. The scene tests
 * find blocks by the place where a cell must be drawn.
 */
#include <array>

#include "games/picture_puzzles/block_shift/block_shift_scene.h"
#include "support/game_test.h"

namespace park {
namespace {

using Cell = BlockBoard::Cell;
using enum BlockBoard::Direction;
constexpr int kSide = BlockBoard::kSide;

/// The row or column of a cell, pushed several times.
struct Push {
  Cell cell;
  BlockBoard::Direction direction;
  int times;
};

// Counts cells, not moves: two unlike blocks that have changed places count as two.
int differences(const BlockBoard& a, const BlockBoard& b) {
  int count = 0;
  for (int index = 0; index < BlockBoard::kCells; ++index) {
    count += a.kindAt(BlockBoard::cellAt(index)) != b.kindAt(BlockBoard::cellAt(index));
  }
  return count;
}

/// Pushing a row, then a column, and then both back moves just three blocks.
std::array<Push, 4> randomTriangle(Random& random) {
  const Cell corner = BlockBoard::cellAt(random.between(0, BlockBoard::kCells - 1));
  // Between 1 and one less than the side, so that no push takes a line all the way round to where
  // it began.
  const int across = random.between(1, kSide - 1);
  const int down = random.between(1, kSide - 1);
  return {{{corner, Right, across}, {corner, Down, down}, {corner, Left, across}, {corner, Up, down}}};
}

/// Tries triangles, keeping those that do no harm. Empty if it gives up.
std::vector<Push> solve(const BlockLevel& level) {
  // A fixed seed makes each run take the same path and find the same solution.
  Random random(1);
  BlockBoard board = level.start;
  std::vector<Push> solution;
  for (int attempt = 0; attempt < 200'000; ++attempt) {
    const auto triangle = randomTriangle(random);
    BlockBoard tried = board;
    for (const Push& push : triangle) {
      for (int i = 0; i < push.times; ++i) tried.shift(push.cell, push.direction);
    }
    // Triangles that leave the count of wrong cells unchanged are kept too, so the search can move
    // on where no single triangle improves the board. Those that change nothing are dropped, as
    // they would just lengthen the solution.
    if (tried == board || differences(tried, level.target) > differences(board, level.target)) continue;
    board = tried;
    solution.insert(solution.end(), triangle.begin(), triangle.end());
    if (board == level.target) return solution;
  }
  return {};
}

TEST(BlockLevels, EachStartsUnsolvedAndCanBeSolved) {
  int blocks = 0;
  for (int number = 1; number <= kBlockLevels; ++number) {
    SCOPED_TRACE(number);
    const BlockLevel level = blockLevel(number);
    EXPECT_NE(level.start, level.target);
    EXPECT_FALSE(solve(level).empty());
    // Against a board of dots, the differences are the cells that hold a block. The sum over the
    // levels reveals a change in the level data.
    blocks += differences(level.target, BlockBoard(std::string(89, '.')));
  }
  EXPECT_EQ(blocks, 389);
}

class BlockShift : public GameTest {
 protected:
  // Rows count downwards: row 0 lies at 66 percent of the height and row 8 at 10.8.
  static Vec2 placeOf(Cell cell) { return percent(51 + 4.1f * cell.column, 66 - 6.9f * cell.row); }

  std::string blockAt(Cell cell) const {
    for (const ShownNode& block : pictures("game514_block_")) {
      if (block.box.contains(placeOf(cell))) return *block.picture;
    }
    return "";
  }

  void push(const Push& push) {
    // In the order of the Direction values, which serve as the index.
    constexpr std::array kArrows{"up", "down", "left", "right"};
    tap(placeOf(push.cell));
    // The arrows appear once a cell has been chosen, so their box can be looked up only after the
    // tap.
    const Rect arrow = boxOf(concat("game514_direction_", kArrows[static_cast<int>(push.direction)]));
    // The target may be reached before the last triangle is complete, when the rest would move
    // like blocks. Pushing on would then spoil or miss the board, so it stops as soon as the win
    // is stored.
    for (int i = 0; i < push.times && !isStored(); ++i) tap(arrow.centre());
  }

  static bool isStored() { return settings().getInt("finishGateId_game514") > 0; }
};

TEST_F(BlockShift, AnArrowPushesItsWholeLineRound) {
  open(GameSence514::createScene(1));
  EXPECT_FALSE(shows("game514_direction_"));

  // The block of the bottom right corner goes round all four corners.
  const std::array<std::pair<BlockBoard::Direction, Cell>, 4> journey{
      {{Right, {8, 0}}, {Down, {0, 0}}, {Left, {0, 8}}, {Up, {8, 8}}}};
  // A Cell gives its row first: pushed right from {8, 8}, the block leaves column 8 and comes in
  // again at {8, 0}.
  Cell at{8, 8};
  for (const auto& [direction, next] : journey) {
    push({at, direction, 1});
    wait(0.5);
    EXPECT_EQ(blockAt(at), "game514_block_0.png");
    EXPECT_EQ(blockAt(next), "game514_block_1.png");
    at = next;
  }
}

TEST_F(BlockShift, AWinIsStoredAtOnceAndLeadsToTheNextLevel) {
  open(Game514GateSence::createScene(1, true));
  goThrough("game514_gate_open");
  for (const Push& step : solve(blockLevel(1))) {
    if (!isStored()) push(step);
  }
  ASSERT_FALSE(shows("resultbg_success"));
  EXPECT_EQ(settings().getInt("finishGateId_game514"), 1);

  wait(1);
  goThrough("btn_start");
  EXPECT_THAT(labels(), ElementsAre("2"));
  goBack();
  EXPECT_EQ(pictures("game514_gate_open").size(), 2u);
}

}  // namespace
}  // namespace park
