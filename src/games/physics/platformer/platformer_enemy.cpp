/*
 * Describes the platformer's enemies as rows of a table and runs their behaviour from it. A tile's
 * number picks a row, and the enemy then reads its speed band, jumps and shots through a pointer
 * to that row. act() moves the body itself, but hands a shot or a change between waking and
 * resting back to the caller as its result.
 */
#include "games/physics/platformer/platformer_enemy.h"

#include <array>

namespace park {
namespace {

constexpr int kFirstEnemyGid = 122;
constexpr float kJumpSpeed = 6;
constexpr int kTicksBetweenJumps = 45;
constexpr int kTicksBetweenShots = 120;

// clang-format off
constexpr std::array<EnemyKind, 8> kKinds{{
    {.number = 1, .offset = {27.5, 22.5}, .diameter = 35, .frames = 3, .points = 10, .walk = {{1.5f, 1.4f, 1.6f}}},
    {.number = 2, .offset = {25, 25},     .diameter = 45, .frames = 3, .points = 10, .walk = {{1.0f, 0.9f, 1.11f}}},
    {.number = 3, .offset = {40, 21.5},   .diameter = 40, .frames = 3, .points = 20, .walk = {{1.6f, 1.5f, 1.7f}},
     .jumps = true},
    {.number = 4, .offset = {26, 27},     .diameter = 45, .frames = 3, .points = 10, .walk = {{0.5f, 0.4f, 0.6f}}},
    {.number = 5, .offset = {40, 25},     .diameter = 45, .frames = 4, .points = 20, .walk = {{2.0f, 1.9f, 2.1f}}},
    {.number = 6, .offset = {42.5, 32},   .diameter = 55, .frames = 4, .points = 20, .walk = {{1.8f, 1.7f, 1.9f}},
     .jumps = true},
    {.number = 7, .offset = {15, 30},     .diameter = 45, .frames = 4, .killable = false},
    {.number = 8, .offset = {25, 24},     .diameter = 43, .frames = 4, .points = 20, .fires = true},
}};
// clang-format on

}  // namespace

// Tile 122 gives index 0 and kind 1, tile 129 gives index 7 and kind 8, while 121 and 130 give
// null. The rows must therefore stay in the order of the tiles.
const EnemyKind* EnemyKind::ofTile(int gid) {
  const int index = gid - kFirstEnemyGid;
  return index >= 0 && index < std::ssize(kKinds) ? &kKinds[index] : nullptr;
}

Game104Enemy::Deed Game104Enemy::act(bool heroIsNear) {
  if (heroIsNear) walk();
  if (heroIsNear != active_) {
    active_ = heroIsNear;
    if (!active_) body_->SetLinearVelocity({0, 0});
    return Deed::WokeOrRested;
  }
  if (!active_) return Deed::None;

  // The tick of waking returns before this, and resting does not reset the count. An enemy of a
  // firing kind that rests at 100 fires on the 20th counted tick after it wakes.
  ++activeTicks_;
  if (kind_->jumps && activeTicks_ % kTicksBetweenJumps == 0) setVelocityY(*body_, kJumpSpeed);
  return kind_->fires && activeTicks_ % kTicksBetweenShots == 0 ? Deed::Fired : Deed::None;
}

bool Game104Enemy::turn() {
  if (!kind_->walk) return false;
  direction_ = opposite(direction_);
  walk();
  return true;
}

void Game104Enemy::walk() const {
  if (kind_->walk) keepMoving(*body_, *kind_->walk, direction_);
}

}  // namespace park
