/*
 * Shows the ring towers and turns drags into moves. `towers_` decides what is allowed and where a
 * ring belongs, while the sprites follow it. During a drag the picture alone moves; the rules
 * change in `drop`, and `settleTopRing` then brings picture and rules together again.
 */
#include "games/puzzles/ring_towers/ring_towers_scene.h"

#include <array>
#include <cmath>

namespace park {
namespace {

constexpr TimedFrameStyle kFrame{.family = 3,
                                 .gates = kRingTowerGates,
                                 .seconds = 600,
                                 .play = &GameSence3::createScene,
                                 .gateList = &Game3GateSence::createScene};

constexpr std::array<Vec2, RingTowers::kTowers> kTowerPlaces{percent(25, 45), percent(55, 45),
                                                             percent(85, 45)};
/// How far to the side of a tower a finger still means it, at any height.
constexpr float kTowerReach = 100;

/// `ringsBelow` is 0 for the ring at the foot of the tower.
Vec2 ringPlace(int tower, std::size_t ringsBelow) {
  // The third ring of a tower, with 2 below it, lies at 14 + 13.6 = 27.6 percent of the height.
  return {kTowerPlaces[tower].x, percent(0, 14 + 6.8f * ringsBelow).y};
}

std::optional<int> towerAt(Vec2 point) {
  for (int tower = 0; tower < RingTowers::kTowers; ++tower) {
    if (std::abs(point.x - kTowerPlaces[tower].x) <= kTowerReach) return tower;
  }
  return std::nullopt;
}

}  // namespace

const GateGridStyle kRingTowerGrid{.family = 3,
                                   .gates = kRingTowerGates,
                                   .places = grid({37, 52, 67}, {65, 35}),
                                   .number = GateNumberStyle{.size = 24, .color = kBlack, .offset = {-2, 6}},
                                   .play = &GameSence3::createScene};

// Gate 1 has 2 rings and gate 6 has 7. The rings are laid out here and not in `initData`, so they
// can be seen while the hint is up.
GameSence3::GameSence3(int id) : DragPuzzle(kFrame, id), towers_(gate() + 1) {
  addTopBar();
  addBadge(this, "game_gate.png", gate(), percent(11, 90), {.scale = {0.5f, 0.7f}, .z = kFrameZ});
  addTower();
  addGateRings();
  startAfterHint({.place = percent(56, 40), .scale = 0.8f});
}

void GameSence3::addTower() {
  for (const Vec2 place : kTowerPlaces) addSprite("game3_tower.png", place, {.scale = {0.5f, 1}});
}

void GameSence3::addGateRings() {
  // The map's size is the number of rings already laid, so the first and largest gets 0 below it.
  for (const int ring : towers_.rings(0)) addOneRing(ring, ringPlace(0, rings_.size()));
}

void GameSence3::addOneRing(int ring, Vec2 place) {
  rings_[ring] = addSprite(concat("game3_ring_", ring, ".png"), place, {.scale = 0.4f});
}

// The tower must not be empty. After a move, call this once `towers_` has changed, as the ring and
// its height are read from there.
void GameSence3::settleTopRing(int tower) {
  Sprite* const ring = topRingOf(tower);
  ring->setZ(1);
  ring->setPosition(ringPlace(tower, towers_.rings(tower).size() - 1));
}

bool GameSence3::pick(Vec2 point) {
  const std::optional<int> tower = towerAt(point);
  // An empty tower has nothing to carry, and `topRingOf` relies on there being a ring.
  if (!tower || !towers_.topRing(*tower)) return false;
  audio().playEffect("ef_get.mp3");
  sourceTower_ = *tower;
  topRingOf(sourceTower_)->setZ(kFrameZ);
  return true;
}

void GameSence3::drop(Vec2 point) {
  const std::optional<int> tower = towerAt(point);
  if (!tower) return putBack("ef_wrong.mp3");
  // Tested before `moveRing`, which would refuse the same tower too and so give the sound of a
  // forbidden move.
  if (*tower == sourceTower_) return putBack("ef_gamebtn.mp3");
  if (!towers_.moveRing(sourceTower_, *tower)) return putBack("ef_error.mp3");

  audio().playEffect("ef_down.mp3");
  settleTopRing(*tower);
  if (towers_.isGameWin()) win();
}

void GameSence3::putBack(std::string_view sound) {
  audio().playEffect(sound);
  // The rules still have the ring on its source tower, so settling that tower is enough.
  settleTopRing(sourceTower_);
}

}  // namespace park
