/*
 * Shows a picture to be memorised, then cuts it into 24 tiles that are swapped in pairs until each
 * lies in its own cell. A countdown or a tap on the start button leads to startGame, which lays
 * out the tiles and starts play. From then on board_ holds the logical places and tiles_ the
 * sprites, both indexed by tile number. A swap changes board_ at once while the sprites slide, and
 * the win is tested only when the last slide has ended.
 */
#include "games/picture_puzzles/tile_swap/tile_swap_scene.h"

#include "games/picture_puzzles/picture_grid.h"

namespace park {
namespace {

// The five columns and three rows of the gate grid give exactly this many places.
constexpr int kGates = 15;
constexpr int kMemoriseTime = 30;
/// With fewer seconds left to look, every tick is heard.
constexpr int kMemoriseWarning = 10;
constexpr Vec2 kBoardPlace = percent(60, 40);
/// Over the title, between the top of the board's frame and the top of the view.
constexpr Vec2 kVerdictPlace = percent(60, 89);
constexpr float kTileScale = 0.83f;
constexpr BadgeStyle kBadge{.scale = 0.6f, .z = kFrameZ};

// The whole picture takes the place of a picture of the result.
const TimedFrameStyle kFrame{.family = 513,
                             .gates = kGates,
                             .seconds = 600,
                             .play = &GameSence513::createScene,
                             .gateList = &Game513GateSence::createScene,
                             .panel = {.backdrop = "resultbg_2.png",
                                       .success = {.sound = "result_success.mp3"},
                                       .finish = {.sound = "result_success.mp3"},
                                       .fail = {.sound = "result_fail.mp3"},
                                       .main = {"game513_game_result_back.png", percent(13, 50)},
                                       .retry = {"game513_game_result_refresh.png", percent(13, 35)},
                                       .next = {"game513_game_result_next.png", percent(13, 20)},
                                       .buttonScale = 0.5f}};

}  // namespace

const GateGridStyle kTileSwapGrid{.family = 513,
                                  .gates = kGates,
                                  .iconScale = 0.65f,
                                  .places = grid({20, 35, 50, 65, 80}, {64, 42, 20}),
                                  .number = GateNumberStyle{.size = 70, .offset = {-1, 1}, .scale = 0.5f},
                                  .swipes = false,
                                  .musicVolume = std::nullopt,
                                  .backTransition = Transition::FadeDown,
                                  .play = &GameSence513::createScene};

GameSence513::GameSence513(int id) : TimedFrame(kFrame, id), memoriseLeft_(kMemoriseTime) {
  startMusic({"bgmusic_game513.mp3"});
  addBackground("game513_gamebg.png");
  addControls();
  frame_ = addSprite("game513_picbgback.png", kBoardPlace, {.scale = 0.85f});
  wholePicture_ = addSprite(concat("game513_", gate(), ".jpg"), kBoardPlace, {.scale = kTileScale});
}

void GameSence513::addControls() {
  const Placement control{.scale = 0.6f, .z = kFrameZ};
  addBadge(this, "game_gate.png", gate(), percent(10, 93), kBadge);
  timeLabel_ = addBadge(this, "game_time.png", timeLeft(), percent(10, 83), kBadge);
  addBackButton();
  addSprite("game513_game_progessbg.png", percent(10, 40.6f), control);
  bar_ = add(std::make_unique<ProgressBar>("game513_game_progess.png", ProgressBar::Fill::FromBottom),
             percent(10.2f, 40.8f), control);
  showTimeOn(bar_);
  hint_ = addSprite("game513_game_tip1.png", percent(15, 40.8f), {.scale = 0.5f});
  startButton_ = addSprite("game513_game_start.png", percent(13, 8), {.scale = 0.5f});
}

void GameSence513::waitingTouchBegan(const Touch& touch) {
  if (startButton_->contains(touch.point)) startGame();
}

void GameSence513::secondWaited() {
  --memoriseLeft_;
  bar_->setPercentage(100.0f * memoriseLeft_ / kMemoriseTime);
  // The count has already been lowered, so the ticks sound at 9, 8 and so on down to 0, ten in all
  // if the child does not start earlier.
  if (memoriseLeft_ < kMemoriseWarning) audio().playEffect("ef_clock2.mp3");
  if (memoriseLeft_ == 0) startGame();
}

void GameSence513::startGame() {
  playClick();
  hint_->setTexture("game513_game_tip2.png");
  wholePicture_->setVisible(false);
  startButton_->setVisible(false);

  const Sprite* const board = addSprite("game513_picbg.png", kBoardPlace, {.scale = kTileScale});
  const PictureGrid cells(*board, TileBoard::kColumns, TileBoard::kRows);
  for (int tile = 0; tile < TileBoard::kTiles; ++tile) {
    // The tile number picks the part of the picture, and board_ picks where it goes: if tile 8 was
    // dealt into cell 13, it shows column 2 of row 1 but lies in column 1 of row 2. Adding the
    // sprites in tile order keeps tiles_ indexed by tile.
    tiles_.push_back(
        cells.addCell(this, wholePicture_->picture(), tile, cells.centreOf(board_.cellOf(tile))));
  }
  start();
}

void GameSence513::playTouchBegan(const Touch& touch) {
  for (int tile = 0; tile < TileBoard::kTiles; ++tile) {
    if (tiles_[tile]->contains(touch.point)) return tapTile(tile);
  }
}

void GameSence513::tapTile(int tile) {
  playGameClick();
  // swapTiles takes its targets from the positions of the sprites, which are cell centres only
  // while nothing slides, so a tap is refused until both tiles have arrived.
  if (movingTiles_ > 0) return playRefusal();
  if (!selectedTile_) {
    selectedTile_ = tile;
    return blink(tiles_[tile]);
  }

  const int first = *selectedTile_;
  selectedTile_.reset();
  stopBlinking(tiles_[first]);
  // A second tap on the same tile only takes the selection back.
  if (tile != first) swapTiles(first, tile);
}

void GameSence513::swapTiles(int tile, int other) {
  board_.swap(tile, other);
  const auto slide = [this](Sprite* sprite, Vec2 target) {
    ++movingTiles_;
    sprite->run(sequence({moveTo(1, target), call([this] { moveToCallback(); })}));
  };
  // Kept before either slide starts, as the second tile needs the place that the first is leaving.
  const Vec2 place = tiles_[tile]->position();
  slide(tiles_[tile], tiles_[other]->position());
  slide(tiles_[other], place);
}

void GameSence513::moveToCallback() {
  // The first slide to end lowers the count from 2 to 1 and stops here; the second brings it to 0.
  // The outcome is tested too, since the time may run out during a slide, and a game already
  // decided must not be won afterwards.
  if (--movingTiles_ > 0 || outcome() != Outcome::Playing || !board_.isGameWin()) return;
  audio().playEffect("ef_win.mp3");
  win();
}

void GameSence513::secondPlayed() {
  timeLabel_->setText(int2str(timeLeft()));
}

void GameSence513::resultShown() {
  // Lifts the frame and the picture above the layer of the controls, whether the game was won or
  // lost.
  frame_->setZ(kFrameZ + 1);
  wholePicture_->setZ(kFrameZ + 1);
  wholePicture_->setVisible(true);
  showVerdict();
}

void GameSence513::showVerdict() {
  // Above the finished picture, since the whole picture alone does not say whether it was finished in time.
  const bool won = outcome() == Outcome::Won;
  addSprite(won ? "game513_game_result_won.png" : "game513_game_result_lost.png", kVerdictPlace,
            {.z = kFrameZ + 1});
}

}  // namespace park
