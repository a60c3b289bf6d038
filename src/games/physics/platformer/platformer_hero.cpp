/*
 * Turns the hero's walking intent and state into velocities of his body. jump() and hurt() leave
 * the ground at once and restart the count of ticks in the air; control() advances that count and
 * puts him back on the ground once calCanJump() accepts a landing.
 */
#include "games/physics/platformer/platformer_hero.h"

namespace park {
namespace {

constexpr SpeedBand kWalk{2.5f, 2.4f, 2.6f};
constexpr float kJumpSpeed = 7;
constexpr float kThrownBackSpeed = 3;
constexpr float kThrownUpSpeed = 5;
/// Long enough to be past the top of a jump, which would otherwise pass for a landing.
constexpr int kLeastTicksInAir = 26;

}  // namespace

bool Game104Hero::isOutScreen() const {
  return body_->GetPosition().y <= 0;
}

void Game104Hero::jump() {
  leaveGround(State::Jumping);
  setVelocityY(*body_, kJumpSpeed);
}

void Game104Hero::hurt() {
  leaveGround(State::Hurt);
  body_->SetLinearVelocity({-signOf(facing_) * kThrownBackSpeed, kThrownUpSpeed});
}

void Game104Hero::halt() {
  stopWalking();
  body_->SetLinearVelocity({0, 0});
}

bool Game104Hero::control() {
  // A hurt hero keeps his intent, but it is not applied until he lands, so walking speed does not
  // cancel the throw.
  if (intent_ && state_ != State::Hurt) keepMoving(*body_, kWalk, *intent_);
  if (state_ == State::OnGround) {
    if (!intent_) stopMove();
    return false;
  }
  ++ticksInAir_;
  if (!calCanJump()) return false;
  state_ = State::OnGround;
  return true;
}

void Game104Hero::stopMove() const {
  setVelocityX(*body_, 0);
}

void Game104Hero::leaveGround(State state) {
  state_ = state;
  ticksInAir_ = 0;
}

bool Game104Hero::calCanJump() const {
  return ticksInAir_ >= kLeastTicksInAir && isLevel(*body_);
}

}  // namespace park
