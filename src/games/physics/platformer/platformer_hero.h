#pragma once

#include <optional>

#include "games/physics/frame/physics_world.h"

namespace park {

/// How the platformer's hero walks, jumps and is thrown back.
class Game104Hero {
 public:
  enum class State { OnGround, Jumping, Hurt };

  explicit Game104Hero(b2Body& body) : body_(&body) {}

  b2Body& body() const { return *body_; }
  State state() const { return state_; }
  Side facing() const { return facing_; }
  /// True also after walking off a ledge, which allows one jump in the air.
  bool canJump() const { return state_ == State::OnGround; }
  /// Whether he has fallen below the level.
  bool isOutScreen() const;

  /// These take effect with the next tick.
  void walk(Side side) { intent_ = facing_ = side; }
  void stopWalking() { intent_.reset(); }

  void jump();
  void hurt();
  void halt();

  /// Steers the body for one tick. True if the hero has just landed.
  bool control();

 private:
  void stopMove() const;
  void leaveGround(State state);
  bool calCanJump() const;

  b2Body* body_;
  State state_ = State::OnGround;
  Side facing_ = Side::Right;
  std::optional<Side> intent_;
  int ticksInAir_ = 0;
};

}  // namespace park
