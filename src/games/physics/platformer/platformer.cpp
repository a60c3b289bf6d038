/*
 * Runs the rules of a platform level with a hero, enemies, bullets, gold and a door. The
 * constructor makes the bodies from the map's layers, and their tags tell contactBegan() what has
 * met what. Contacts change lives and money and mark bodies as removed. applyRules() then moves
 * the hero, lets the enemies act and drops the entries of removed bodies from the lists. Each
 * event that can be seen or heard is passed to the listener.
 */
#include "games/physics/platformer/platformer.h"

#include <algorithm>
#include <cmath>

namespace park {
namespace {

constexpr WorldRules kRules{.gravity = -10, .pixelsPerMetre = 54, .step = 0.0333f};
constexpr Rect kHeroStart{216, 108, 50, 67};
constexpr Size kGoldSize{49, 44};
constexpr int kGoldPoints = 100;
constexpr int kPointsForExtraLife = 500;

/// How a bullet starts when it is fired to the right.
struct Shot {
  b2BodyType type;
  Vec2 offset;
  float diameter;
  /// In m/s.
  Vec2 velocity;
};
// The hero's bullet is dynamic, so gravity bends its path into an arc. The turret's is kinematic,
// which gravity does not touch, and flies level.
constexpr Shot kHeroShot{.type = b2_dynamicBody, .offset = {40, 10}, .diameter = 32, .velocity = {4, 2.5f}};
constexpr Shot kTurretShot{
    .type = b2_kinematicBody, .offset = {30, 5}, .diameter = 10.5f, .velocity = {3.5f, 0}};

bool isDoor(const MapObject& object) {
  return object.name == "door";
}

}  // namespace

// The constructor uses these layers and the object group without testing them, so a map must pass
// here first.
std::unique_ptr<Platformer> Platformer::create(const TileMap& map, int lives, Listener& listener) {
  for (const char* name : {"roads", "enemybacks", "enemys", "eats"}) {
    if (!map.layer(name)) return nullptr;
  }
  const ObjectGroup* const group = map.objectGroup("objs");
  if (!group || std::ranges::none_of(group->objects, isDoor)) return nullptr;
  return std::make_unique<Platformer>(map, lives, listener);
}

Platformer::Platformer(const TileMap& map, int lives, Listener& listener)
    : PhysicsWorld(kRules), listener_(listener), hero_(addHero()), lives_(lives) {
  for (const Tile& tile : map.layer("roads")->tiles()) addBody(fixedBox(tile.cell, kRoad));
  for (const Tile& tile : map.layer("enemybacks")->tiles()) addSensor(tile.cell, kTurnMarker);
  for (const Tile& tile : map.layer("enemys")->tiles()) addEnemy(tile);
  for (const Tile& tile : map.layer("eats")->tiles()) {
    golds_.push_back(addSensor(Rect::at(tile.cell.origin(), kGoldSize), kGold));
  }
  for (const MapObject& object : map.objectGroup("objs")->objects) {
    if (isDoor(object)) addSensor(object.box, kDoor);
  }
}

b2Body& Platformer::addHero() {
  // The ball's radius is the mean of half the width and half the height: (50 + 67) / 4 = 29.25.
  return *addBody(uprightBall(kHeroStart.centre(), (kHeroStart.width + kHeroStart.height) / 4, kHero, 0.7f));
}

void Platformer::addEnemy(const Tile& tile) {
  const EnemyKind* const kind = EnemyKind::ofTile(tile.gid);
  // Tiles that stand for no known kind make no enemy.
  if (!kind) return;
  BodyPlan plan = uprightBall(tile.cell.origin() + kind->offset, kind->diameter / 2, kEnemy);
  if (!kind->walk) plan.type = b2_staticBody;
  enemies_.emplace_back(*kind, *addBody(plan));
}

b2Body* Platformer::addSensor(const Rect& box, Tag tag) {
  BodyPlan plan = fixedBox(box, tag);
  // A sensor reports contacts without blocking, so the hero can walk through gold, doors and turn
  // markers.
  plan.sensor = true;
  return addBody(plan);
}

b2Body* Platformer::addBullet(Tag tag, Vec2 shooter, Side side) {
  const Shot& shot = tag == kHeroBullet ? kHeroShot : kTurretShot;
  const float ahead = signOf(side);
  // Only the horizontal parts are mirrored. A hero's bullet fired to the left starts at (-40, 10)
  // from him and flies at (-4, 2.5).
  BodyPlan plan = uprightBall(shooter + Vec2{ahead * shot.offset.x, shot.offset.y}, shot.diameter / 2, tag);
  plan.type = shot.type;
  plan.sensor = true;
  b2Body* const bullet = addBody(plan);
  bullet->SetLinearVelocity({ahead * shot.velocity.x, shot.velocity.y});
  return bullet;
}

// The child's controls.

void Platformer::walk(Side side) {
  hero_.walk(side);
  // A hurt hero still gets the new direction, but the listener is not told of it.
  if (hero_.state() != Game104Hero::State::Hurt) listener_.heroChanged();
}

bool Platformer::jump() {
  if (!hero_.canJump()) return false;
  hero_.jump();
  listener_.heroChanged();
  return true;
}

bool Platformer::heroFire() {
  // There is one hero bullet at a time; the next shot has to wait until tendHeroBullet() clears
  // the pointer.
  if (heroBullet_) return false;
  heroBullet_ = addBullet(kHeroBullet, heroPosition(), hero_.facing());
  listener_.heroFired(*heroBullet_);
  return true;
}

// After each step.

void Platformer::applyRules() {
  if (isPlaying()) {
    if (hero_.control()) listener_.heroChanged();
    // Leaving the screen loses the level at once, however many lives are left. The test for
    // playing keeps the death from being reported again on later steps.
    if (hero_.isOutScreen()) killHero();
  }
  tendHeroBullet();
  tendEnemies();
  tendEnemyBullets();
}

void Platformer::tendHeroBullet() {
  if (!heroBullet_) return;
  if (positionOf(*heroBullet_).y <= 0) {
    listener_.bulletFell();
    remove(*heroBullet_);
  }
  // This also catches a bullet that bulletTouched() removed during the step.
  if (isRemoved(*heroBullet_)) heroBullet_ = nullptr;
}

void Platformer::tendEnemies() {
  for (Game104Enemy& enemy : enemies_) {
    if (isRemoved(enemy.body())) {
      listener_.enemyDied(positionOf(enemy.body()));
      continue;
    }
    const Game104Enemy::Deed deed = enemy.act(isNearHero(enemy.body()));
    if (deed == Game104Enemy::Deed::WokeOrRested) listener_.enemyChanged(enemy);
    if (deed == Game104Enemy::Deed::Fired) enemyFire(enemy);
  }
  // Dead enemies are erased after the loop, since erasing inside it would upset the iteration.
  std::erase_if(enemies_, [&](const Game104Enemy& enemy) { return isRemoved(enemy.body()); });
}

void Platformer::tendEnemyBullets() {
  for (const Game104EnemyButtle& bullet : enemyBullets_) {
    // A bullet ends once it is more than a view's width to either side of the hero.
    if (!isNearHero(*bullet.body)) remove(*bullet.body);
  }
  std::erase_if(enemyBullets_, [&](const Game104EnemyButtle& bullet) { return isRemoved(*bullet.body); });
}

void Platformer::enemyFire(const Game104Enemy& enemy) {
  const Vec2 turret = positionOf(enemy.body());
  // The turret fires towards the hero, and to the left if both have the same x.
  const bool isAtHeroRight = turret.x >= heroPosition().x;
  b2Body* const body = addBullet(kEnemyBullet, turret, isAtHeroRight ? Side::Left : Side::Right);
  enemyBullets_.push_back({body});
  listener_.enemyFired(*body);
}

bool Platformer::isNearHero(const b2Body& body) const {
  return std::abs(positionOf(body).x - heroPosition().x) <= kViewSize.width;
}

// Contacts.

void Platformer::contactBegan(const Contact& contact) {
  // The order matters: an enemy that meets the hero or his bullet is handled there and does not
  // turn. Only the remaining contacts of enemies reach the last case.
  if (const auto ofHero = contact.of(&hero_.body())) {
    heroTouched(ofHero->other);
  } else if (const auto ofBullet = contact.of(heroBullet_)) {
    bulletTouched(ofBullet->other);
  } else if (const auto ofEnemy = contact.ofTag(kEnemy)) {
    const int met = tagOf(ofEnemy->other);
    if (met == kEnemy || met == kTurnMarker) turn(ofEnemy->self);
    // When two enemies meet, both turn; a marker turns only the enemy that reaches it.
    if (met == kEnemy) turn(ofEnemy->other);
  }
}

void Platformer::heroTouched(b2Body& other) {
  switch (tagOf(other)) {
    case kEnemy:
      // Running into a killable enemy destroys it but earns no points, and costs a life all the
      // same.
      if (enemyOf(other).kind().killable) remove(other);
      hurtHero();
      break;
    case kEnemyBullet:
      remove(other);
      hurtHero();
      break;
    case kGold:
      remove(other);
      std::erase(golds_, &other);
      listener_.goldEaten();
      addMoney(kGoldPoints, other);
      break;
    case kDoor:
      if (!decide(Outcome::Won)) break;
      hero_.halt();
      listener_.doorReached();
      break;
    default:
      break;
  }
}

void Platformer::bulletTouched(b2Body& other) {
  const int met = tagOf(other);
  // Gold, doors and markers let the bullet pass.
  if (met != kEnemy && met != kRoad) return;
  // An enemy that cannot be killed stops the bullet and is left unharmed.
  if (met == kEnemy && enemyOf(other).kind().killable) {
    remove(other);
    // The enemy can still be looked up after its removal, because its entry stays until
    // tendEnemies() erases it.
    addMoney(enemyOf(other).kind().points, other);
  }
  // A bullet may touch several bodies in one step. It is removed, and its hit reported, for the
  // first of them alone.
  if (isRemoved(*heroBullet_)) return;
  remove(*heroBullet_);
  listener_.bulletHit(positionOf(*heroBullet_));
}

void Platformer::turn(const b2Body& enemyBody) {
  Game104Enemy& enemy = enemyOf(enemyBody);
  if (enemy.turn()) listener_.enemyChanged(enemy);
}

Game104Enemy& Platformer::enemyOf(const b2Body& body) {
  // The body must belong to a listed enemy, as a miss is not checked. Callers ensure this by
  // testing for the enemy tag, which addEnemy() gives.
  return *std::ranges::find_if(enemies_, [&](const Game104Enemy& enemy) { return &enemy.body() == &body; });
}

void Platformer::hurtHero() {
  // Once the level is decided, touches cost no more lives.
  if (!isPlaying()) return;
  --lives_;
  listener_.heroLostLife();
  if (lives_ > 0) {
    hero_.hurt();
    listener_.heroChanged();
  } else {
    killHero();
  }
}

void Platformer::killHero() {
  decide(Outcome::Lost);
  hero_.halt();
  listener_.heroDied();
}

void Platformer::addMoney(int points, const b2Body& source) {
  // This holds only for the step across the limit: from 400, a gold of 100 gives the life, while
  // from 500 it does not.
  const bool extraLifeIsDue = money_ < kPointsForExtraLife && money_ + points >= kPointsForExtraLife;
  money_ += points;
  listener_.pointsEarned(points, positionOf(source));
  if (!extraLifeIsDue) return;
  ++lives_;
  listener_.heroGainedLife();
}

}  // namespace park
