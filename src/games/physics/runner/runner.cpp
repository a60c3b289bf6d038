/*
 * Builds a running level from the tiles of one layer and judges the run. Roads, enemies and the
 * hero get bodies, while coins and the flag are mere places that applyRules() compares with the
 * hero's position. Each tick during play keeps him running to the right, renews his leave to jump
 * and takes a coin. A fall, a touch of an enemy or passing the flag ends the run through finish(),
 * which lets just the accepted outcome reach the listener.
 */
#include "games/physics/runner/runner.h"

#include <algorithm>
#include <array>

namespace park {
namespace {

constexpr WorldRules kRules{.gravity = -10, .pixelsPerMetre = 40, .step = 0.0333f};
constexpr SpeedBand kRun{4, 3.9f, 4.1f};
constexpr float kJumpSpeed = 8;
constexpr int kCoinPoints = 100;

/// The numbers of the tiles, which are also the tags of their bodies.
enum Gid { kLastRoad = 4, kHero, kCoin, kFirstEnemy, kLastEnemy = 10, kFlag = 12 };

constexpr Size kHeroSize{70, 70};
constexpr Size kCoinSize{49, 44};
constexpr Size kShownCoinSize = kCoinSize * 0.8f;
constexpr Size kFlagSize{100, 100};
// Indexed by the tile's distance from kFirstEnemy, which is 7: tile 9 takes entry 2, 45 by 44, and
// is recorded as enemy 3. There must be an entry for each number up to kLastEnemy.
constexpr std::array<Size, 4> kEnemySizes{{{30, 50}, {60, 40}, {45, 44}, {65, 45}}};

bool isEnemy(int gid) {
  return gid >= kFirstEnemy && gid <= kLastEnemy;
}

}  // namespace

std::unique_ptr<Runner> Runner::create(const TileMap& map, Listener& listener) {
  const TileLayer* const layer = map.layer("roads");
  if (!layer) return nullptr;
  auto runner = std::make_unique<Runner>(*layer, listener);
  // The rules use both the hero and the flag unchecked, so a level that lacks either is dropped
  // here.
  return runner->hero_ && runner->flag_ ? std::move(runner) : nullptr;
}

Runner::Runner(const TileLayer& layer, Listener& listener) : PhysicsWorld(kRules), listener_(listener) {
  for (const Tile& tile : layer.tiles()) makeB2bodyByTmxGid(tile);
}

void Runner::makeB2bodyByTmxGid(const Tile& tile) {
  const auto box = [&](Size size) { return Rect::at(tile.cell.origin(), size); };
  if (tile.gid <= kLastRoad) {
    addBody(fixedBox(tile.cell, tile.gid));
    roads_.push_back({tile.gid, tile.cell.centre()});
  } else if (isEnemy(tile.gid)) {
    const Rect enemy = box(kEnemySizes[tile.gid - kFirstEnemy]);
    addBody(fixedBox(enemy, tile.gid));
    enemies_.push_back({tile.gid - kFirstEnemy + 1, enemy.centre()});
  } else if (tile.gid == kCoin) {
    coins_.push_back({box(kCoinSize).centre()});
  } else if (tile.gid == kFlag) {
    flag_ = box(kFlagSize).centre();
  } else if (tile.gid == kHero && !hero_) {
    hero_ = addBody(uprightBall(box(kHeroSize).centre(), kHeroSize.height / 2, 0));
  }
}

bool Runner::jump() {
  if (!canJump()) return false;
  // Cleared at once, not at the next tick, so that a second tap in between does not count as
  // another jump from the ground.
  canJump_ = false;
  setVelocityY(*hero_, kJumpSpeed);
  return true;
}

void Runner::applyRules() {
  if (!isPlaying()) return;
  keepMoving(*hero_, kRun, Side::Right);
  canJump_ = isLevel(*hero_);
  takeCoin();

  const Vec2 place = positionOf(*hero_);
  if (place.y <= 0 && finish(Outcome::Lost)) listener_.heroDied();
  if (place.x > flag_->x && finish(Outcome::Won)) listener_.flagPassed();
}

// Takes at most one coin per tick; another within reach has to wait for the next. With sizes of 70
// by 70 and 39.2 by 35.2, the boxes overlap while the centres are less than 54.6 apart across and
// 52.6 in height.
void Runner::takeCoin() {
  const Rect reach = Rect::around(positionOf(*hero_), kHeroSize);
  const auto reached = std::ranges::find_if(coins_, [&](const Coin& coin) {
    return !coin.taken && reach.intersects(Rect::around(coin.centre, kShownCoinSize));
  });
  if (reached == coins_.end()) return;
  // The coin is marked and stays in the list, because the listener knows coins by their index and
  // an erasure would shift the later ones.
  reached->taken = true;
  money_ += kCoinPoints;
  listener_.coinTaken(reached - coins_.begin());
}

void Runner::contactBegan(const Contact& contact) {
  const auto ofHero = contact.of(hero_);
  if (ofHero && isEnemy(tagOf(ofHero->other)) && finish(Outcome::Lost)) listener_.heroDied();
}

bool Runner::finish(Outcome outcome) {
  if (!decide(outcome)) return false;
  hero_->SetLinearVelocity({0, 0});
  return true;
}

}  // namespace park
