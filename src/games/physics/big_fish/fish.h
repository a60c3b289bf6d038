#pragma once

#include "engine/core/random.h"
#include "games/physics/frame/physics_world.h"

namespace park {

struct FishKind {
  /// From 1 to 6. The hero can eat the kinds up to its own level.
  int number = 0;
  /// Of its picture, before scaling.
  Size size;
  float scale = 1;
  /// How much of the picture is solid.
  float radiusFactor = 1;
  int points = 0;
  int frames = 0;

  /// Null for a tile that is no fish.
  static const FishKind* ofTile(int gid);

  float radius() const { return radiusFactor * scale * (size.width + size.height) / 4; }
};

/// The child's fish, which grows through five levels as it eats.
class Game103Hero {
 public:
  explicit Game103Hero(b2Body& body) : body_(&body) {}

  /// In pixels.
  static float radiusAt(int level);
  static float scaleAt(int level);

  b2Body& body() const { return *body_; }
  int level() const { return level_; }
  int score() const { return score_; }
  Side facing() const { return facing_; }
  bool canEat(const FishKind& kind) const { return level_ >= kind.number; }
  bool isInvincible() const { return invincibleTicks_ > 0; }

  /// Heads for a point, given in metres, and swims on past it.
  void moveToPoint(b2Vec2 point);
  void stopMove() const { body_->SetLinearVelocity({0, 0}); }

  void addPoints(int points) { score_ += points; }
  /// Whether the score has earned the next level.
  bool isUpdate() const;
  void grow() { ++level_; }

  /// A spell that is still running is not made longer.
  void makeInvincible(int ticks);
  void tick();

 private:
  b2Body* body_;
  int level_ = 1;
  int score_ = 0;
  int invincibleTicks_ = 0;
  Side facing_ = Side::Right;
};

/// Any other fish. Every few seconds it picks a new course.
class Game103Enemy {
 public:
  Game103Enemy(const FishKind& kind, b2Body& body, Random& random);

  const FishKind& kind() const { return *kind_; }
  b2Body& body() const { return *body_; }
  Side facing() const { return facing_; }

  /// Lets a tick pass. True when it is time for a new course.
  bool tick();
  void restartDecision() { decisionCount_ = 0; }
  /// Towards that side: level, rising or sinking.
  void moveRandom(Side side, Random& random);
  void stopMove() const { body_->SetLinearVelocity({0, 0}); }
  void freeze();

 private:
  const FishKind* kind_;
  b2Body* body_;
  int decisionInterval_;
  /// In m/s.
  float speed_;
  Side facing_ = Side::Left;
  int decisionCount_ = 0;
  int frozenTicks_ = 0;
};

/// A gift that rises from the sea bed.
struct Game103Eat {
  enum class Type { Freeze, Invincibility };

  b2Body* body = nullptr;
  Type type = Type::Freeze;
};

}  // namespace park
