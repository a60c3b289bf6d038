/*
 * Runs the rules of one gate. Contacts arrive through contactBegan, which ends the game or marks
 * the touched body as removed; applyRules then goes through the lists, scores the enemies marked
 * in that way and erases the entries. Enemies stay in their vector until tending ends, so the
 * listener can still read an eaten one. Points and places are in pixels, while speeds and fixture
 * radii are in metres, at 40 pixels each.
 */
#include "games/physics/big_fish/sea.h"

#include <algorithm>

namespace park {
namespace {

constexpr WorldRules kRules{.gravity = 0, .pixelsPerMetre = 40, .step = Sea::kTickSeconds};

// Must agree with Sea::kTickSeconds: 1 / 0.025 = 40. A pickup is thus due every 1800 ticks.
constexpr int kTicksPerSecond = 40;
constexpr int kTicksBetweenPickups = 45 * kTicksPerSecond;

/// The hero stays below the top bar.
constexpr Rect kHeroWaters{0, 0, Sea::kSize.width, Sea::kSize.height - 100};
/// Whatever leaves this box has left the sea.
constexpr Rect kOpenWaters{-50, -50, Sea::kSize.width + 100, Sea::kSize.height};
/// How far outside the sea something starts that is about to enter it.
constexpr float kEntryMargin = 40;
/// From this distance a fish flees from the hero or chases it.
constexpr float kNoticeDistance = 150;
constexpr float kPickupRadius = 18.75f;

// The target score is kept as the type of the group's first object. 0 stands for a missing one,
// which create turns down.
int targetOf(const TileMap& map) {
  const ObjectGroup* const money = map.objectGroup("money");
  return money && !money->objects.empty() ? static_cast<int>(money->objects.front().type) : 0;
}

}  // namespace

std::unique_ptr<Sea> Sea::create(const TileMap& map, Random& random, Listener& listener) {
  const TileLayer* const heroes = map.layer("heros");
  // The constructor uses these layers and the first hero tile without asking, so they are checked
  // here first.
  if (!heroes || heroes->tiles().empty() || !map.layer("enemys") || targetOf(map) <= 0) return nullptr;
  return std::make_unique<Sea>(map, random, listener);
}

Sea::Sea(const TileMap& map, Random& random, Listener& listener)
    : PhysicsWorld(kRules),
      random_(random),
      listener_(listener),
      targetScore_(targetOf(map)),
      hero_(addHero(map.layer("heros")->tiles().front().cell.origin())) {
  addEdges(edgesOf(kHeroWaters));
  for (const Tile& tile : map.layer("enemys")->tiles()) {
    if (const FishKind* const kind = FishKind::ofTile(tile.gid)) addEnemy(*kind, tile.cell.origin());
  }
}

b2Body& Sea::addHero(Vec2 corner) {
  // The offset is half the level 1 picture at scale 0.3: 104 * 0.3 / 2 = 15.6 and 95 * 0.3 / 2 =
  // 14.25.
  BodyPlan plan = uprightBall(corner + Vec2{15.6f, 14.25f}, Game103Hero::radiusAt(1), kHero, 0.1f);
  plan.friction = 0.1f;
  return *addBody(plan);
}

void Sea::addEnemy(const FishKind& kind, Vec2 corner) {
  const Vec2 centre = corner + kind.size.centre() * kind.scale;
  enemies_.emplace_back(kind, *addSensor(centre, kind.radius(), kEnemy), random_);
}

void Sea::addEat() {
  const auto type = random_.between(0, 1) == 0 ? Game103Eat::Type::Freeze : Game103Eat::Type::Invincibility;
  const float x = kSize.width / 100 * static_cast<float>(random_.between(10, 90));
  b2Body* const body = addSensor({x, -kEntryMargin}, kPickupRadius, kPickup);
  setVelocityY(*body, 0.1f * static_cast<float>(random_.between(8, 15)));
  pickups_.push_back({body, type});
  // The reference points into pickups_ and holds only until that vector changes.
  listener_.pickupAppeared(pickups_.back());
}

b2Body* Sea::addSensor(Vec2 centre, float radius, Tag tag) {
  BodyPlan plan = uprightBall(centre, radius, tag);
  // A sensor reports contacts without pushing, so the fish can swim through one another.
  plan.sensor = true;
  plan.bullet = false;
  return addBody(plan);
}

void Sea::applyRules() {
  hero_.tick();
  tendPickups();
  tendEnemies();
  if (isPlaying() && ticks() % kTicksBetweenPickups == 0) addEat();
}

void Sea::tendPickups() {
  for (const Game103Eat& pickup : pickups_) {
    if (isOutScreen(*pickup.body)) remove(*pickup.body);
  }
  // Erasing waits until the loop is over, and also drops what take has removed.
  std::erase_if(pickups_, [this](const Game103Eat& pickup) { return isRemoved(*pickup.body); });
}

void Sea::tendEnemies() {
  for (Game103Enemy& enemy : enemies_) {
    if (isRemoved(enemy.body())) {
      eat(enemy);
    } else if (isOutScreen(enemy.body())) {
      // A fish facing right comes back in at the left edge, one facing left at the right. The
      // restarted count gives it a full interval to swim in before it may turn.
      place(enemy.body(), getNewPositio(enemy.facing()));
      enemy.restartDecision();
    } else if (enemy.tick()) {
      enemy.moveRandom(chooseSide(enemy), random_);
    }
  }
  std::erase_if(enemies_, [this](const Game103Enemy& enemy) { return isRemoved(enemy.body()); });
}

void Sea::eat(const Game103Enemy& enemy) {
  hero_.addPoints(enemy.kind().points);
  listener_.enemyEaten(enemy);
  // It may have been eaten itself in the same step.
  if (outcome() == Outcome::Lost) return;

  // One level per fish is enough: a fish brings at most 20 points, and the scores to reach lie at
  // least 30 apart.
  if (hero_.isUpdate()) {
    hero_.grow();
    hero_.body().GetFixtureList()->GetShape()->m_radius =
        Game103Hero::radiusAt(hero_.level()) / kRules.pixelsPerMetre;
    listener_.heroUpdate();
  }
  // decide comes last in the condition, because calling it settles the outcome.
  if (hero_.score() >= targetScore_ && decide(Outcome::Won)) {
    hero_.stopMove();
    listener_.targetReached();
  }
}

// Beyond 150 pixels the fish keeps its side. Closer by, with the hero at x 500 and the fish at 400
// on the same level, away is left: a fish the hero can eat flees left, a bigger one turns right
// towards the hero.
Side Sea::chooseSide(const Game103Enemy& enemy) const {
  const Vec2 fromHero = positionOf(enemy.body()) - heroPosition();
  if (fromHero.length() > kNoticeDistance) return enemy.facing();
  const Side away = fromHero.x < 0 ? Side::Left : Side::Right;
  return hero_.canEat(enemy.kind()) ? away : opposite(away);
}

Vec2 Sea::getNewPositio(Side facing) {
  // -40 and 2040 lie inside kOpenWaters, which runs from -50 to 2050; starting further out, the
  // fish would count as gone again on the next tick.
  return {facing == Side::Right ? -kEntryMargin : kSize.width + kEntryMargin,
          kSize.height / 100 * static_cast<float>(random_.between(10, 80))};
}

bool Sea::isOutScreen(const b2Body& body) const {
  return !kOpenWaters.contains(positionOf(body));
}

void Sea::contactBegan(const Contact& contact) {
  const std::optional<Contact> touch = contact.of(&hero_.body());
  if (!touch || !isPlaying()) return;
  b2Body* const other = &touch->other;
  if (tagOf(*other) == kEnemy) {
    meet(*std::ranges::find(enemies_, other, [](const Game103Enemy& enemy) { return &enemy.body(); }));
  } else if (tagOf(*other) == kPickup) {
    take(*std::ranges::find(pickups_, other, &Game103Eat::body));
  }
}

void Sea::meet(const Game103Enemy& enemy) {
  if (hero_.canEat(enemy.kind())) {
    remove(enemy.body());
  } else if (!hero_.isInvincible()) {
    decide(Outcome::Lost);
    hero_.stopMove();
    listener_.heroEaten();
  }
}

// A freeze taken during another starts the full 600 ticks again, whereas makeInvincible ignores a
// second spell while the first still runs.
void Sea::take(const Game103Eat& pickup) {
  if (pickup.type == Game103Eat::Type::Freeze) {
    for (Game103Enemy& enemy : enemies_) enemy.freeze();
  } else {
    hero_.makeInvincible(static_cast<int>(kInvincibleSeconds) * kTicksPerSecond);
  }
  remove(*pickup.body);
  listener_.pickupTaken(pickup.type);
}

}  // namespace park
