/*
 * A world seen from above, without gravity, in which a hero moves at constant speed in the chosen
 * direction. The constructor walls the area in, then makes the plants' bodies and the hero.
 * Whenever the rules are applied, the current direction becomes the hero's velocity. A contact
 * with a plant whose id is not 0 goes to the callback.
 */
#include "games/physics/garden/garden.h"

#include <algorithm>
#include <utility>

namespace park {
namespace {

constexpr WorldRules kRules{.gravity = 0, .pixelsPerMetre = 24, .step = 0.0333f};

/// In m/s.
constexpr float kWalkingSpeed = 4;
/// A hero that was left beside a plant does not count as walking into it again.
constexpr int kSettlingTicks = 30;

b2Vec2 velocityOf(Garden::Direction direction) {
  switch (direction) {
    case Garden::Direction::Left:
      return {-kWalkingSpeed, 0};
    case Garden::Direction::Right:
      return {kWalkingSpeed, 0};
    case Garden::Direction::Up:
      return {0, kWalkingSpeed};
    case Garden::Direction::Down:
      break;
  }
  return {0, -kWalkingSpeed};
}

}  // namespace

Garden::Garden(const ObjectGroup& plants, Vec2 start, std::function<void(int id)> reached)
    : PhysicsWorld(kRules), reached_(std::move(reached)) {
  addEdges(edgesOf(Rect::of(kSize)));
  for (const MapObject& object : plants.objects) {
    plants_.push_back({addBody(fixedBox(object.box, kPlant)), object.name, static_cast<int>(object.type)});
  }
  addHero(start);
}

// The margin of half a hero keeps the whole body inside the walls: a start x of 0 becomes 17, and
// one of 1920 becomes 1903.
void Garden::addHero(Vec2 start) {
  const Vec2 margin = kHeroSize.centre();
  hero_ = addBody({.type = b2_dynamicBody,
                   .centre = {std::clamp(start.x, margin.x, kSize.width - margin.x),
                              std::clamp(start.y, margin.y, kSize.height - margin.y)},
                   .shape = kHeroSize,
                   .tag = kHero,
                   .density = 0.5f,
                   .friction = 1,
                   .bullet = true,
                   .fixedRotation = true});
}

void Garden::applyRules() {
  hero_->SetLinearVelocity(direction_ ? velocityOf(*direction_) : b2Vec2{0, 0});
}

void Garden::contactBegan(const Contact& contact) {
  const std::optional<Contact> touch = contact.ofTag(kPlant);
  if (!touch || ticks() < kSettlingTicks) return;
  // The search needs no check for a miss, because the constructor lists each body that it tags as
  // a plant.
  const int id = std::ranges::find(plants_, &touch->self, &Plant::body)->id;
  if (id != 0) reached_(id);
}

}  // namespace park
