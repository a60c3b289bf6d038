/*
 * Turns a raider's orders into timed movement. A mouse walks level until it is below its hole,
 * then climbs, and each leg is a tween whose end callback starts the next leg or sets the state.
 * Nothing here reports to the rules: whoever owns the level polls state() and reacts. A strike
 * cuts the way short and replaces it with a fall.
 */
#include "games/learning/mice/mice.h"

#include <cmath>

#include "common/motions.h"
#include "engine/core/strings.h"

namespace park {
namespace {

constexpr int kMouseFrames = 5;
/// Pixels a second.
constexpr float kDropSpeed = 550;

std::string_view walkingPrefix(const MouseRaid::Raider& raider) {
  return raider.walksLeft ? "game407_mouse_go_left_" : "game407_mouse_go_right_";
}

/// Only whole pixels of the way take time.
Tween travel(Vec2 from, Vec2 to, float speed) {
  // A way of 100.7 pixels at speed 50 takes 100 / 50 = 2 seconds. The speed must not be 0.
  return moveTo(std::trunc((to - from).length()) / speed, to);
}

}  // namespace

Tween fallOf(const Node& node) {
  // From a height of 540 the way is 550 pixels, so the fall lasts one second.
  return travel(node.position(), {node.position().x, -10}, kDropSpeed);
}

Game407Mouse::Game407Mouse(const MouseRaid::Raider& raider, Vec2 holePlace)
    : Sprite(concat(walkingPrefix(raider), "1.png")), raider_(raider), holePlace_(holePlace) {}

void Game407Mouse::mouseGoLeftOrRight() {
  loopFrames(this, walkingPrefix(raider_), kMouseFrames, kSecondsPerStep);
  // The climb starts from the callback because wayTo() measures from where the mouse is at the
  // time of the call. Built any earlier, it would be timed from the start of the walk.
  run(sequence({wayTo({holePlace_.x, position().y}), call([this] { mouseGoUp(); })}));
}

void Game407Mouse::mouseGoUp() {
  loopFrames(this, "game407_mouse_go_up_", kMouseFrames, kSecondsPerStep);
  run(sequence({wayTo(holePlace_), call([this] { state_ = State::InHole; })}));
}

void Game407Mouse::mouseMoveDown() {
  state_ = State::Struck;
  // Drops the walk with its pending callback, which could otherwise still set InHole. It has to
  // come before run(), or it would stop the fall as well.
  stopAllActions();
  run(sequence({fallOf(*this), call([this] { state_ = State::Fallen; })}));
}

Tween Game407Mouse::wayTo(Vec2 target) const {
  return travel(position(), target, raider_.speed);
}

}  // namespace park
