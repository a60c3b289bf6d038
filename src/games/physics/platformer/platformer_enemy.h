#pragma once

#include <optional>

#include "games/physics/frame/physics_world.h"

namespace park {

struct EnemyKind {
  /// From 1 to 8, as in the names of its pictures.
  int number = 0;
  /// Of its centre, from the bottom left corner of its cell.
  Vec2 offset;
  float diameter = 0;
  int frames = 0;
  int points = 0;
  /// A kind without one stands fixed.
  std::optional<SpeedBand> walk;
  bool jumps = false;
  bool fires = false;
  bool killable = true;

  /// Null for a tile that is no enemy.
  static const EnemyKind* ofTile(int gid);
};

/// How one of the platformer's enemies behaves. It acts only while the hero is near.
class Game104Enemy {
 public:
  enum class Deed { None, WokeOrRested, Fired };

  Game104Enemy(const EnemyKind& kind, b2Body& body) : kind_(&kind), body_(&body) {}

  const EnemyKind& kind() const { return *kind_; }
  b2Body& body() const { return *body_; }
  bool isActive() const { return active_; }
  Side direction() const { return direction_; }

  /// One tick's behaviour.
  Deed act(bool heroIsNear);
  /// False for a kind that stands fixed.
  bool turn();

 private:
  void walk() const;

  const EnemyKind* kind_;
  b2Body* body_;
  Side direction_ = Side::Left;
  bool active_ = false;
  int activeTicks_ = 0;
};

}  // namespace park
