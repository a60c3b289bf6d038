/*
 * Holds the tables and the small state of the hero and the other fish: sizes, speeds, scores and
 * countdowns in ticks. Nothing here looks at collisions; the caller does that, lets time pass
 * through tick and acts on the answers. The hero's level links the tables, as it picks the scale,
 * the radius and the next score to reach.
 */
#include "games/physics/big_fish/fish.h"

#include <algorithm>
#include <array>

namespace park {
namespace {

constexpr std::array<FishKind, 6> kKinds{{
    // number, size, scale, radius factor, points, frames
    {1, {40, 40}, 0.6f, 0.8f, 1, 2},
    {2, {40, 40}, 0.9f, 0.8f, 3, 4},
    {3, {56, 56}, 0.85f, 0.8f, 5, 3},
    {4, {75, 75}, 0.8f, 0.8f, 10, 2},
    {5, {100, 83}, 0.95f, 0.75f, 20, 4},
    {6, {167, 100}, 0.95f, 0.7f, 0, 2},
}};

/// From level 1 on.
constexpr std::array kHeroScales{0.3f, 0.4f, 0.55f, 0.65f, 0.85f};
// Total scores, the first for leaving level 1: 10 points lead to level 2 and 190 to level 5.
constexpr std::array kScoresToGrow{10, 40, 90, 190};

/// In m/s.
constexpr float kHeroSpeed = 2.5f;
// 15 s at 0.025 s a tick.
constexpr int kFreezeTicks = 600;

}  // namespace

const FishKind* FishKind::ofTile(int gid) {
  const auto kind = std::ranges::find(kKinds, gid, &FishKind::number);
  return kind == kKinds.end() ? nullptr : &*kind;
}

float Game103Hero::radiusAt(int level) {
  const Size measure = level == 1 ? Size{104, 95} : Size{150, 113};
  // Level 1 gives 0.65 * 0.3 * 199 / 4, about 9.7 pixels.
  return 0.65f * scaleAt(level) * (measure.width + measure.height) / 4;
}

float Game103Hero::scaleAt(int level) {
  return kHeroScales.at(level - 1);
}

void Game103Hero::moveToPoint(b2Vec2 point) {
  b2Vec2 course = point - body_->GetPosition();
  facing_ = course.x < 0 ? Side::Left : Side::Right;
  // Normalize returns 0 when the point is on the fish itself; it then swims straight up at full
  // speed.
  if (course.Normalize() == 0) course = {0, 1};
  body_->SetLinearVelocity(kHeroSpeed * course);
}

bool Game103Hero::isUpdate() const {
  // The level is tested first, since at level 5 there is no further score and at() would throw.
  return level_ <= std::ssize(kScoresToGrow) && score_ >= kScoresToGrow.at(level_ - 1);
}

void Game103Hero::makeInvincible(int ticks) {
  if (!isInvincible()) invincibleTicks_ = ticks;
}

void Game103Hero::tick() {
  if (isInvincible()) --invincibleTicks_;
}

Game103Enemy::Game103Enemy(const FishKind& kind, b2Body& body, Random& random)
    : kind_(&kind),
      body_(&body),
      decisionInterval_(random.between(80, 160)),
      speed_(0.1f * static_cast<float>(random.between(8, 18))) {
  moveRandom(random.between(0, 1) == 1 ? Side::Right : Side::Left, random);
}

bool Game103Enemy::tick() {
  if (frozenTicks_ > 0) {
    --frozenTicks_;
    stopMove();
    return false;
  }
  // With an interval of 80 to 160 ticks, a new course falls due every 2 to 4 s. Frozen ticks are
  // not counted.
  decisionCount_ = (decisionCount_ + 1) % decisionInterval_;
  return decisionCount_ == 0;
}

void Game103Enemy::moveRandom(Side side, Random& random) {
  constexpr std::array<Vec2, 3> kCourses{{{1, 0}, {0.75f, 0.75f}, {0.75f, -0.75f}}};
  const Vec2 velocity = kCourses.at(random.between(0, 2)) * speed_;
  facing_ = side;
  body_->SetLinearVelocity({signOf(side) * velocity.x, velocity.y});
}

void Game103Enemy::freeze() {
  frozenTicks_ = kFreezeTicks;
}

}  // namespace park
