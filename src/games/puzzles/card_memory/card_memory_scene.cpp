/*
 * Deals a table of cards, shows them for a time and then lets the child turn them up in pairs.
 * secondWaited counts down the looking time, turns the cards back and starts play. Touches then go
 * to the table, but the comparison comes from update4Physics, which asks the table on each fast
 * tick for a compared pair and passes it to rewardPair or punishPair. Both change the lives
 * through updateLife before they test for the end of the game.
 */
#include "games/puzzles/card_memory/card_memory_scene.h"

#include <array>
#include <vector>

namespace park {
namespace {

constexpr TimedFrameStyle kFrame{.family = 2,
                                 .gates = kCardMemoryGates,
                                 .seconds = 300,
                                 .play = &GameSence2::createScene,
                                 .gateList = &Game2GateSence::createScene};

// How one gate is dealt. The number of places has to be even for all the cards to pair off.
struct Deal {
  std::vector<Vec2> places;
  float cardScale;
  float burstScale;
  int lives;
  int memoriseSeconds;
};

// The tables grow from 2 by 2 to 4 by 4 and 6 by 6, that is 2, 8 and 18 pairs, while the cards
// shrink.
const std::array<Deal, kCardMemoryGates> kDeals{{
    {grid({40, 60}, {50, 20}), 0.6f, 0.6f, 2, 10},
    {grid({32, 44, 56, 68}, {67, 48, 29, 10}), 0.4f, 0.35f, 3, 20},
    {grid({25, 35, 45, 55, 65, 75}, {68, 56, 44, 32, 20, 8}), 0.25f, 0.2f, 5, 40},
}};

const Deal& dealOf(int gate) {
  // Gates count from 1, so gate 3 reads entry 2. The gate must lie between 1 and kCardMemoryGates.
  return kDeals[gate - 1];
}

}  // namespace

const GateGridStyle kCardMemoryGrid{.family = 2,
                                    .gates = kCardMemoryGates,
                                    .places = grid({20, 50, 80}, {45}),
                                    .number = GateNumberStyle{.size = 45, .offset = {2, 0}},
                                    .play = &GameSence2::createScene};

GameSence2::GameSence2(int id)
    : PuzzleFrame(kFrame, id), lives_(dealOf(gate()).lives), memoriseLeft_(dealOf(gate()).memoriseSeconds) {
  addTopBar();
  livesLabel_ =
      addBadge(this, "game_life.png", lives_, percent(11, 90), {.scale = {0.6f, 0.7f}, .z = kFrameZ});
  addMemoriseBar();
  addAllClosedSprite();
  // cards_ is set by addAllClosedSprite, so that call has to come first.
  cards_->turnAllUp();
  schedule(PairMatching::kTickSeconds, [this] { update4Physics(); });
}

void GameSence2::addMemoriseBar() {
  constexpr Scale kBarScale{1, 0.6f};
  memoriseClock_ = addGroup();
  memoriseClock_->addSprite("game2_rember_time.png", percent(6, 40), {.scale = 0.5f});
  memoriseClock_->addSprite("game2_progessbg.png", percent(12, 39.6f), {.scale = kBarScale});
  memoriseBar_ =
      memoriseClock_->add(std::make_unique<ProgressBar>("game2_progess.png", ProgressBar::Fill::FromBottom),
                          percent(12.3f, 40), {.scale = kBarScale});
}

void GameSence2::addAllClosedSprite() {
  const Deal& deal = dealOf(gate());
  const CardStyle style{.back = "game2_obj_closed.png", .facePrefix = "game2_obj_", .scale = deal.cardScale};
  cards_ = add(std::make_unique<CardTable>(style, deal.places));
}

void GameSence2::secondWaited() {
  audio().playEffect("ef_clock2.mp3");
  --memoriseLeft_;
  memoriseBar_->setPercentage(100.0f * memoriseLeft_ / dealOf(gate()).memoriseSeconds);
  if (memoriseLeft_ > 0) return;

  playGameClick();
  memoriseClock_->setVisible(false);
  cards_->turnAllBack();
  start();
}

void GameSence2::playTouchBegan(const Touch& touch) {
  const CardTable::Tap tap = cards_->tap(touch.point);
  if (tap == CardTable::Tap::Refused) playRefusal();
  if (tap == CardTable::Tap::Turned) playGameClick();
}

void GameSence2::update4Physics() {
  // The tick may go on after the game is decided, and this keeps a late pair from changing the
  // lives or the result.
  if (outcome() != Outcome::Playing) return;
  const auto pair = cards_->tick();
  if (!pair) return;
  if (pair->matched) {
    rewardPair(*pair);
  } else {
    punishPair(*pair);
  }
}

void GameSence2::rewardPair(const CardTable::ComparedPair& pair) {
  const FrameAnimation burst = boom(0.2f, {.scale = dealOf(gate()).burstScale, .z = 2});
  runAnimOnce(this, pair.firstPlace, burst);
  runAnimOnce(this, pair.secondPlace, burst);
  audio().playEffect("ef_point_add.mp3");
  updateLife(+1, "game2_point_add.png", pair.secondPlace);
  if (cards_->isCleared()) win();
}

void GameSence2::punishPair(const CardTable::ComparedPair& pair) {
  audio().playEffect("ef_point_remove.mp3");
  updateLife(-1, "game2_point_remove.png", pair.secondPlace);
  // Lives change by one at a time, so the count cannot jump past 0. In gate 1, which starts with
  // 2, two wrong pairs at the very beginning lose the game.
  if (lives_ == 0) lose();
}

void GameSence2::updateLife(int change, std::string_view picture, Vec2 from) {
  lives_ += change;
  // The count changes at once; the picture flying to the label only illustrates it.
  livesLabel_->setText(int2str(lives_));
  Sprite* const points = addSprite(picture, from, {.scale = 0.4f, .z = kFrameZ, .anchor = kBottomCentre});
  playPointAnimam(points, livesLabel_->position() - Vec2{0, 10});
}

}  // namespace park
