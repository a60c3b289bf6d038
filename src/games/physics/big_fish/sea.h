/*
 * Joins the physics world, the fish and the pickups to a listener that shows them. A caller makes
 * the sea with create, steers the hero with swimTowards and stopSwimming, and reads the state
 * through const accessors. The listener hears of a lost game or a taken pickup from contactBegan,
 * and of everything else from applyRules. The sea holds plain references to the random source and
 * the listener, so both must outlive it.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/tilemap/tile_map.h"
#include "games/physics/big_fish/fish.h"
#include "games/physics/frame/physics_world.h"

namespace park {

/// One gate of big-eats-small: the hero eats what is no bigger than itself until it has the target score.
class Sea : public PhysicsWorld {
 public:
  static constexpr float kTickSeconds = 0.025f;
  // In pixels; at 40 to the metre the sea measures 50 m by 25 m.
  static constexpr Size kSize{2000, 1000};
  static constexpr float kInvincibleSeconds = 20;

  /// What happens, for whoever shows it.
  class Listener {
   public:
    virtual ~Listener() = default;

    // Use the fish during the call only: its entry is erased at the end of the same round of
    // tending.
    virtual void enemyEaten(const Game103Enemy&) {}
    // The hero's level and radius have already grown when this is called.
    virtual void heroUpdate() {}
    virtual void targetReached() {}
    virtual void heroEaten() {}
    virtual void pickupAppeared(const Game103Eat&) {}
    virtual void pickupTaken(Game103Eat::Type) {}
  };

  /// Null if the map lacks its layers, its hero or its target.
  static std::unique_ptr<Sea> create(const TileMap& map, Random& random, Listener& listener);
  Sea(const TileMap& map, Random& random, Listener& listener);

  const Game103Hero& hero() const { return hero_; }
  Vec2 heroPosition() const { return positionOf(hero_.body()); }
  const std::vector<Game103Enemy>& enemies() const { return enemies_; }
  const std::vector<Game103Eat>& pickups() const { return pickups_; }
  int targetScore() const { return targetScore_; }

  void swimTowards(Vec2 point) { hero_.moveToPoint(toMetres(point)); }
  void stopSwimming() const { hero_.stopMove(); }

 private:
  enum Tag { kHero = 2, kEnemy, kPickup };

  b2Body& addHero(Vec2 corner);
  void addEnemy(const FishKind& kind, Vec2 corner);
  void addEat();
  b2Body* addSensor(Vec2 centre, float radius, Tag tag);

  void applyRules() override;
  void tendPickups();
  void tendEnemies();
  void eat(const Game103Enemy& enemy);
  Side chooseSide(const Game103Enemy& enemy) const;
  Vec2 getNewPositio(Side facing);
  bool isOutScreen(const b2Body& body) const;

  void contactBegan(const Contact& contact) override;
  void meet(const Game103Enemy& enemy);
  void take(const Game103Eat& pickup);

  Random& random_;
  Listener& listener_;
  int targetScore_;
  Game103Hero hero_;
  std::vector<Game103Enemy> enemies_;
  std::vector<Game103Eat> pickups_;
};

}  // namespace park
