#pragma once

#include <memory>
#include <vector>

#include "engine/tilemap/tile_map.h"
#include "games/physics/frame/physics_world.h"
#include "games/physics/platformer/platformer_enemy.h"
#include "games/physics/platformer/platformer_hero.h"

namespace park {

/// A turret's shot. It flies straight, and through the ground.
struct Game104EnemyButtle {
  b2Body* body = nullptr;
};

/// One gate of the platformer: the hero walks to the door, past enemies and gold.
class Platformer : public PhysicsWorld {
 public:
  /// What happens, for whoever shows it. Places are in the level.
  class Listener {
   public:
    virtual ~Listener() = default;

    /// The hero's state or facing has changed.
    virtual void heroChanged() {}
    virtual void heroLostLife() {}
    virtual void heroGainedLife() {}
    virtual void heroDied() {}
    virtual void doorReached() {}
    virtual void goldEaten() {}
    virtual void pointsEarned(int /*points*/, Vec2 /*place*/) {}
    /// An enemy has woken, rested or turned.
    virtual void enemyChanged(const Game104Enemy&) {}
    virtual void enemyDied(Vec2 /*place*/) {}
    virtual void enemyFired(b2Body& /*bullet*/) {}
    virtual void heroFired(b2Body& /*bullet*/) {}
    virtual void bulletHit(Vec2 /*place*/) {}
    virtual void bulletFell() {}
  };

  /// Null if the map lacks a layer or its door.
  static std::unique_ptr<Platformer> create(const TileMap& map, int lives, Listener& listener);
  Platformer(const TileMap& map, int lives, Listener& listener);

  const Game104Hero& hero() const { return hero_; }
  Vec2 heroPosition() const { return positionOf(hero_.body()); }
  const std::vector<Game104Enemy>& enemies() const { return enemies_; }
  const std::vector<b2Body*>& golds() const { return golds_; }
  int lives() const { return lives_; }
  int money() const { return money_; }

  void walk(Side side);
  void stopWalking() { hero_.stopWalking(); }
  /// False while the hero cannot jump.
  bool jump();
  /// False while the last bullet is still flying.
  bool heroFire();

 private:
  enum Tag { kRoad = 1, kEnemy, kHero, kGold, kHeroBullet, kEnemyBullet, kTurnMarker, kDoor };

  b2Body& addHero();
  void addEnemy(const Tile& tile);
  b2Body* addSensor(const Rect& box, Tag tag);
  b2Body* addBullet(Tag tag, Vec2 shooter, Side side);

  void applyRules() override;
  void tendHeroBullet();
  void tendEnemies();
  void tendEnemyBullets();
  void enemyFire(const Game104Enemy& enemy);
  bool isNearHero(const b2Body& body) const;

  void contactBegan(const Contact& contact) override;
  void heroTouched(b2Body& other);
  void bulletTouched(b2Body& other);
  void turn(const b2Body& enemyBody);
  Game104Enemy& enemyOf(const b2Body& body);
  void hurtHero();
  void killHero();
  void addMoney(int points, const b2Body& source);

  Listener& listener_;
  Game104Hero hero_;
  std::vector<Game104Enemy> enemies_;
  std::vector<Game104EnemyButtle> enemyBullets_;
  std::vector<b2Body*> golds_;
  b2Body* heroBullet_ = nullptr;
  int lives_;
  int money_ = 0;
};

}  // namespace park
