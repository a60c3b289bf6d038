#pragma once

// Actions are recipes: plain values that can be copied, combined and run on any number of nodes. Each takes
// its start value when it starts and ends exactly on its target. Durations are in seconds.

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/scene/task.h"

namespace park {

class Node;

class Action {
 public:
  explicit Action(std::function<Stepper(Node&)> start) : start_(std::move(start)) {}

  Stepper startOn(Node& node) const { return start_(node); }

 private:
  std::function<Stepper(Node&)> start_;
};

/// An action that is a function of its progress, and so can be eased or run backwards.
struct Tween {
  /// Shows a progress from 0 to 1.
  using Apply = std::function<void(float progress)>;

  float seconds;
  /// Reads the node's start values.
  std::function<Apply(Node&)> bind;

  operator Action() const;  // NOLINT(google-explicit-constructor)
};

Tween moveTo(float seconds, Vec2 target);
/// Adds to whatever else moves the node meanwhile.
Tween moveBy(float seconds, Vec2 distance);
Tween jumpTo(float seconds, Vec2 target, float height, int jumps);
/// A smooth curve through the points, each span taking an equal share of the time.
Tween cardinalSpline(float seconds, std::vector<Vec2> points);
Tween scaleTo(float seconds, Scale target);
Tween scaleBy(float seconds, Scale factor);
Tween rotateBy(float seconds, float degrees);
/// About the Y axis, like a card.
Tween turnBy(float seconds, float degrees);
Tween fadeIn(float seconds);
Tween fadeOut(float seconds);
/// Hidden for the first half of each blink; it ends visible.
Tween blink(float seconds, int blinks);
Tween delay(float seconds);

/// Shows the pictures in turn on a sprite, each at its own size. The last one stays.
Tween animate(const std::vector<std::string>& pictures, float secondsPerFrame);
/// "<prefix>1.png" to "<prefix><count>.png".
std::vector<std::string> numberedFrames(std::string_view prefix, int count);

Tween easeExponentialOut(Tween tween);
/// The tween, then its reverse: twice as long, and ending exactly where it began.
Tween thereAndBack(Tween tween);

Action call(std::function<void()> callback);
/// Waits, then calls back.
Action after(float seconds, std::function<void()> callback);
Action hide();
Action removeSelf();

Action sequence(std::vector<Action> actions);
/// All at once; it ends with the longest.
Action spawn(std::vector<Action> actions);
Action repeatForever(Action action);

}  // namespace park
