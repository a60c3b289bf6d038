/*
 * Shows the pile of blocks, turns taps into removals and plays the way home after a win. The
 * constructor loads the map and, if a pile can be made from it, gives the ground and the pieces,
 * the home and the hero their sprites. Control and data run both ways: the pile decides the win,
 * but the width within which it catches the hero comes from the spinning home sprite on each tick.
 */
#include "games/physics/remove_blocks/remove_blocks_scene.h"

#include <utility>

#include "engine/tilemap/tile_map_node.h"

namespace park {
namespace {

const TimedFrameStyle kFrame{.family = 102,
                             .gates = GameSence102::kGates,
                             .play = &GameSence102::createScene,
                             .gateList = &Game102GateSence::createScene};

/// The pieces settle at first, and the hero sleeps through that.
constexpr int kSettlingSeconds = 2;

constexpr FrameAnimation kHomeSparkle{
    .prefix = "game102_tili", .count = 7, .secondsPerFrame = 0.1f, .scale = 0.6f, .z = 2};

}  // namespace

const GateGridStyle kRemoveBlocksGrid{.family = 102,
                                      .gates = GameSence102::kGates,
                                      .places = grid({10, 26, 42, 58, 74, 90}, {70, 50, 30}),
                                      .number = {{.size = 27, .color = kBlack, .offset = {0, 1}}},
                                      .play = &GameSence102::createScene};

GameSence102::GameSence102(int id) : PhysicsScreen(kFrame, id) {
  startMusic({"bgmusic_game102.mp3", 0.5f});
  addBackground("game102_gamebg.png");
  addRetryButton(percent(7, 90));
  addBackButton();

  const TileMap map = loadMap();
  pile_ = BlockPile::create(map);
  if (!pile_) return;
  if (gate() == 1) hint_ = addSprite("game102_msg_tishi.png", percent(76, 70), {.scale = 0.3f, .z = kFrameZ});
  showPile(map);
}

void GameSence102::showPile(const TileMap& map) {
  play(*pile_, BlockPile::kTickSeconds);
  level()->add(std::make_unique<TileMapNode>(map));
  for (const BlockPile::Piece& piece : pile_->pieces()) {
    level()->addSpriteFor(*piece.body, concat("game102_", piece.name, ".png"), {.z = 1});
  }
  addHome();
  hero_ = level()->addSpriteFor(pile_->hero(), "game102_hero_1.png", {.z = 2});
}

void GameSence102::addHome() {
  home_ = level()->addSprite("game102_home.png", pile_->home(), {.z = 1});
  rotate(home_, 0.75f);
}

void GameSence102::ticked() {
  // The change of picture is one way: the hero does not go back to the first one when he comes to
  // rest.
  if (secondsPlayed_ >= kSettlingSeconds && pile_->isHeroMoving()) hero_->setTexture("game102_hero_2.png");
  // The bounding box grows as the sprite turns. A square of side 80 measures 80 when upright and
  // about 113 at 45 degrees, so the catch widens and narrows with the spin.
  pile_->setHomeSize(home_->boundingBox().width);
}

void GameSence102::worldWon() {
  audio().playEffect("ef_gohome.mp3");
  level()->freeze();
  runGoHomeAnim();
}

// The win is declared at the end of a chain: the hero shrinks into the home, the sparkle plays
// where he vanished, and only then does win() run.
void GameSence102::runGoHomeAnim() {
  hero_->run(sequence({spawn({moveTo(1, home_->position()), scaleTo(0.9f, 0.1f), rotateBy(0.9f, 360)}),
                       hide(), call([this] { runGoHomeAnimCallBack(); })}));
}

void GameSence102::runGoHomeAnimCallBack() {
  runAnimOnce(level(), hero_->position(), kHomeSparkle);
  run(after(kHomeSparkle.seconds(), [this] { win(); }));
}

void GameSence102::playTouchBegan(const Touch& touch) {
  // Any touch takes the hint away, even one that hits no block. The pointer is cleared in the same
  // step, so the next touch does not reach for a removed sprite.
  if (hint_) std::exchange(hint_, nullptr)->removeFromParent();
  if (pile_->removeAt(touch.point)) audio().playEffect("ef_delbody.mp3");
}

}  // namespace park
