/*
 * Runs the play scene in which blocks are dragged from a pile onto the board. `pick` takes a block
 * off the board, `carry` moves its picture, and `drop` turns it after a short touch and then tries
 * to snap it. The picture and the block's cells have to turn together, because the places of the
 * cells are worked out from the sprite's bounding box.
 */
#include "games/puzzles/polyomino/polyomino_scene.h"

#include <cmath>

namespace park {
namespace {

constexpr TimedFrameStyle kFrame{.family = 4,
                                 .gates = kPolyominoGates,
                                 .seconds = 600,
                                 .play = &GameSence4::createScene,
                                 .gateList = &Game4GateSence::createScene,
                                 .perPage = kPolyominoGatesPerPage};

constexpr float kCellScale = 0.6f;
constexpr int kRestingZ = 1;
/// A block snaps to a cell whose centre is nearer than this on each axis.
constexpr float kSnapReach = 15;
/// A touch with no more moves than this is a tap, however far it went.
constexpr int kMostMovesOfATap = 10;

/// The picture of the block before any turn.
std::string getBlockTexture(PolyominoShape shape) {
  return concat("game4_block_", static_cast<int>(shape), "_1.png");
}

// Rows go down the view: column 2, row 1 lies at 17.6 percent across and 68.5 percent up.
Vec2 centreOf(GridCell cell) {
  return percent(5 + 6.3f * cell.column, 79 - 10.5f * cell.row);
}

std::optional<GridCell> getLeftTopSquareNearPositionId(Vec2 place) {
  for (const GridCell cell : PolyominoBoard::cells()) {
    if (axisDistance(place, centreOf(cell)) < kSnapReach) return cell;
  }
  return std::nullopt;
}

}  // namespace

const GateGridStyle kPolyominoGrid{.family = 4,
                                   .gates = kPolyominoGates,
                                   .places = grid({20, 40, 60, 80}, {70, 50, 30}),
                                   .number = GateNumberStyle{.size = 27, .offset = {0, 2}},
                                   .dots = grid({47, 53}, {10}),
                                   .play = &GameSence4::createScene};

// `board_` comes first, because `startAfterHint` may lay out the gate at once and `addBlockBg`
// reads it.
GameSence4::GameSence4(int id) : DragPuzzle(kFrame, id), board_(polyominoLevel(gate()).figure) {
  addSlimTopBar();
  startAfterHint({.place = percent(50, 40)});
}

void GameSence4::addSlimTopBar() {
  addSprite("game_top.png", percent(49, 93), {.scale = {1, 0.7f}, .z = 1});
  addBadge(this, "game_gate.png", gate(), percent(11, 93), {.scale = {0.5f, 0.7f}, .z = 1});
  showTimeOn(addLongBar(this, percent(50, 92), 1));
  addBackButton(percent(90, 93), {.z = 1});
}

void GameSence4::initGateInfo(int id) {
  for (const PolyominoShape shape : polyominoLevel(id).blocks) addNewBlock(shape);
  addBlockBg();
}

void GameSence4::addNewBlock(PolyominoShape shape) {
  const int x = range_random(82, 90);
  const int y = range_random(25, 70);
  Sprite* const sprite =
      addSprite(getBlockTexture(shape), percent(x, y), {.scale = kCellScale, .z = kRestingZ});
  // Blocks added later lie on top, so they go to the front, where `pick` looks first. Inserting
  // moves the others in memory, so it must not happen while `selected_` points at one.
  blocks_.insert(blocks_.begin(), {.shape = Polyomino(shape), .sprite = sprite});
}

void GameSence4::addBlockBg() {
  addSprite("game4_blockbg.png", percent(36.5f, 42), {.scale = 0.62f});
  for (const GridCell cell : PolyominoBoard::cells()) {
    addSprite(board_.isFree(cell) ? "game4_block_nothing.png" : "game4_block_gary.png", centreOf(cell),
              {.scale = kCellScale});
  }
}

bool GameSence4::pick(Vec2 point) {
  for (Block& block : blocks_) {
    // The second test lets a touch in an empty corner of the grid pass through to a block
    // underneath.
    if (!block.sprite->contains(point) || !block.squares().covers(point)) continue;
    playGameClick();
    lift(block);
    selected_ = &block;
    moveCount_ = 0;
    return true;
  }
  return false;
}

void GameSence4::lift(Block& block) {
  // It may still be sliding into place.
  block.sprite->stopAllActions();
  block.sprite->setZ(kFrameZ);
  // The cells have to be freed while the shape still lies as it was placed. `drop` may turn it
  // afterwards.
  if (block.corner) board_.lift(block.shape, *block.corner);
  block.corner.reset();
}

void GameSence4::carry(Vec2 point) {
  selected_->sprite->setPosition(point);
  ++moveCount_;
}

// The place of the touch is not needed, as the block is tried where `carry` last left it.
void GameSence4::drop(Vec2) {
  Block& block = *selected_;
  block.sprite->setZ(kRestingZ);
  if (moveCount_ <= kMostMovesOfATap) {
    block.shape.turnClockwise();
    // The fourth turn takes 270 to 360, which becomes 0 again.
    block.sprite->setRotation(std::fmod(block.sprite->rotation() + 90, 360.0f));
  }
  snapIfItFits(block);
}

// The block stays where it is, off the board, since `pick` has already freed its cells.
void GameSence4::cancelDrag() {
  selected_->sprite->setZ(kRestingZ);
}

void GameSence4::snapIfItFits(Block& block) {
  const Vec2 leftTop = block.squares().leftTopSquarePosition();
  const std::optional<GridCell> corner = getLeftTopSquareNearPositionId(leftTop);
  // `place` also covers the cells, so it is asked last, once a corner is known. A block that does
  // not fit stays where it was dropped.
  if (!corner || !board_.place(block.shape, *corner)) return;

  audio().playEffect("ef_push.mp3");
  block.corner = corner;
  // Moves the sprite by the gap between its top left cell and the board's, so 10 pixels too far
  // left means 10 to the right. The board already counts the block as placed while it slides.
  block.sprite->run(moveBy(0.5f, centreOf(*corner) - leftTop));
  if (board_.isGameWin()) win();
}

}  // namespace park
