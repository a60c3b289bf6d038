/*
 * Shows a small target board beside a large one, and lets the player turn rows and columns of the
 * large one until the two are equal. Tapping a cell stores it in selected_ and puts four arrows
 * round the board in line with it; tapping an arrow shifts board_ along that cell's row or column.
 * The block sprites stay where they are, and after a shift each gets the picture of the block now
 * in its cell. Both boards are set by member initialisers, so they are ready when the constructor
 * draws them.
 */
#include "games/picture_puzzles/block_shift/block_shift_scene.h"

namespace park {
namespace {

using Cell = BlockBoard::Cell;
using Direction = BlockBoard::Direction;

// The clock is never shown, and runs for most of a day.
const TimedFrameStyle kFrame{
    .family = 514,
    .gates = kBlockLevels,
    .seconds = 60000,
    .play = &GameSence514::createScene,
    .gateList = &Game514GateSence::createScene,
    .panel = {.main = {"btn_main.png", percent(35, 33)}, .next = {"btn_start.png", percent(65, 33)}}};

// An empty cell has a picture too, that of kind 0, so every cell has a sprite that can be tapped.
std::string blockPicture(const BlockBoard& board, Cell cell) {
  return concat("game514_block_", board.kindAt(cell), ".png");
}

// Rows count downwards while y grows upwards, hence the minus. The middle cell, row 4 and column
// 4, comes to 19.5 and 33.6, the place of the small background in addBlock().
Vec2 targetPlace(Cell cell) {
  return percent(9.5f + 2.5f * cell.column, 50 - 4.1f * cell.row);
}

// Here the middle cell comes to 67.4 and 38.4, the place of the large background. A change to the
// spacing must move that too.
Vec2 playPlace(Cell cell) {
  return percent(51 + 4.1f * cell.column, 66 - 6.9f * cell.row);
}

/// Beyond the end of the cell's column or row.
Vec2 arrowPlace(Cell cell, Direction direction) {
  // An arrow shares one coordinate with the cell and takes the other from just outside the board.
  // Rows span 66 down to 10.8, so 72 is above and 4.8 below; columns span 51 to 83.8, between 47.3
  // and 87.5.
  const Vec2 place = playPlace(cell);
  constexpr Vec2 kTopLeft = percent(47.3f, 72);
  constexpr Vec2 kBottomRight = percent(87.5f, 4.8f);
  if (direction == Direction::Up) return {place.x, kTopLeft.y};
  if (direction == Direction::Down) return {place.x, kBottomRight.y};
  return {direction == Direction::Left ? kTopLeft.x : kBottomRight.x, place.y};
}

}  // namespace

const GateGridStyle kBlockShiftGrid{
    .family = 514,
    .gates = kBlockLevels,
    .iconScale = 0.8f,
    .places = grid({15, 29, 43, 57, 71, 85}, {64, 42, 20}),
    .number = GateNumberStyle{.size = 60, .color = kBlack, .offset = {0, 8}, .scale = 0.5f},
    .musicVolume = std::nullopt,
    .backTransition = Transition::FadeDown,
    .play = &GameSence514::createScene};

GameSence514::GameSence514(int id) : TimedFrame(kFrame, id) {
  startMusic({"bgmusic_game514.mp3"});
  addBackground("game514_gamebg.png");
  addBackButton();
  addBadge(this, "game_gate.png", gate(), percent(10, 93), {.scale = 0.6f});
  addSprite("game514_tip_taret.png", percent(19.5f, 56), {.scale = 0.3f, .z = 1});
  addBlock();
  addDirectionBtn();
  start();
}

void GameSence514::addBlock() {
  addSprite("game514_blockbg.png", percent(19.5f, 33.6f), {.scale = 0.35f});
  addSprite("game514_blockbg.png", percent(67.4f, 38.4f), {.scale = {0.575f, 0.58f}});
  for (int index = 0; index < BlockBoard::kCells; ++index) {
    const Cell cell = BlockBoard::cellAt(index);
    addSprite(blockPicture(target_, cell), targetPlace(cell), {.scale = 0.15f});
    blockSprites_.push_back(addSprite(blockPicture(board_, cell), playPlace(cell), {.scale = 0.25f}));
  }
}

void GameSence514::addDirectionBtn() {
  const auto addArrow = [this](Direction direction, std::string_view picture) {
    // Hidden and without a real place until showDirectionBtn() supplies one.
    Sprite* const sprite = addSprite(picture, {}, {.scale = 0.3f, .visible = false});
    scaleBigToSmallRepeat(sprite);
    arrows_.push_back({direction, sprite});
  };
  addArrow(Direction::Up, "game514_direction_up.png");
  addArrow(Direction::Down, "game514_direction_down.png");
  addArrow(Direction::Left, "game514_direction_left.png");
  addArrow(Direction::Right, "game514_direction_right.png");
}

void GameSence514::playTouchBegan(const Touch& touch) {
  if (outcome() != Outcome::Playing) return;
  // Tried before the cells, so that a push uses the old selection before the same touch can change
  // it.
  pushArrowAt(touch.point);
  selectCellAt(touch.point);
}

void GameSence514::pushArrowAt(Vec2 point) {
  for (const auto& [direction, sprite] : arrows_) {
    // Hidden arrows must be skipped: before the first tap on a cell, selected_ is merely row 0,
    // column 0.
    if (!sprite->isVisible() || !sprite->contains(point)) continue;
    playGameClick();
    board_.shift(selected_, direction);
    // Sprites are in the order of cellAt(), so one index serves both. All 81 are refreshed, though
    // a shift touches only nine cells.
    for (int index = 0; index < BlockBoard::kCells; ++index) {
      blockSprites_[index]->setTexture(blockPicture(board_, BlockBoard::cellAt(index)));
    }
    if (isGameWin()) win();
    return;
  }
}

void GameSence514::selectCellAt(Vec2 point) {
  for (int index = 0; index < BlockBoard::kCells; ++index) {
    if (!blockSprites_[index]->contains(point)) continue;
    playGameClick();
    selected_ = BlockBoard::cellAt(index);
    blinkCross();
    return showDirectionBtn();
  }
}

void GameSence514::blinkCross() {
  for (int index = 0; index < BlockBoard::kCells; ++index) {
    const auto [row, column] = BlockBoard::cellAt(index);
    // The selected cell meets both conditions but blinks once, so 17 sprites blink.
    if (row == selected_.row || column == selected_.column) blockSprites_[index]->run(blink(0.3f, 2));
  }
}

void GameSence514::showDirectionBtn() {
  // Nothing hides the arrows after a push, so the same row or column can be pushed again without a
  // new selection.
  for (const auto& [direction, sprite] : arrows_) {
    sprite->setPosition(arrowPlace(selected_, direction));
    sprite->setVisible(true);
  }
}

}  // namespace park
