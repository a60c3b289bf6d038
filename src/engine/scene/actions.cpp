/*
 * Builds recipes that change a node over time and turns them into steppers that spend a
 * `TimeSlice`. Starting an action reads the node's values at that moment and returns a closure
 * with its own state, so separate runs do not disturb each other. A stepper takes what it uses
 * from `slice.left` and returns true once finished, which lets the combinators pass the remainder
 * on. The closures hold the node by reference, so a stepper must not run after its node is gone.
 */
#include "engine/scene/actions.h"

#include <algorithm>
#include <cmath>

#include "engine/core/strings.h"
#include "engine/graphics/sprite.h"

namespace park {
namespace {

/// Moves the node to `offsetAt(progress)` from its start, carrying along any other change of its position.
Tween::Apply displace(Node& node, std::function<Vec2(float)> offsetAt) {
  return [&node, offsetAt = std::move(offsetAt), start = node.position(),
          last = node.position()](float progress) mutable {
    // Whatever else moved the node since the last call shifts the start. If this left x at 10 and
    // something then made it 13, the start moves by 3 and the next offset is added to that.
    start += node.position() - last;
    last = start + offsetAt(progress);
    node.setPosition(last);
  };
}

// A parabola for each jump, reaching `height` at phase 0.5, where 4 * 0.5 * 0.5 is 1. Progress 1
// with a whole number of jumps wraps to phase 0, so the node lands without lift.
Vec2 jumpLift(float progress, float height, int jumps) {
  const float phase = std::fmod(progress * static_cast<float>(jumps), 1.0f);
  return {0, height * 4 * phase * (1 - phase)};
}

// Cubic Hermite interpolation, where a point's tangent is half the way between its two neighbours.
// With 5 points, progress 0.625 is 2.5 spans along, halfway from the third point to the fourth.
// `points` must not be empty.
Vec2 splinePoint(const std::vector<Vec2>& points, float progress) {
  const int last = static_cast<int>(points.size()) - 1;
  const float along = progress * static_cast<float>(last);
  const int span = static_cast<int>(along);
  const float t = along - static_cast<float>(span);
  // Clamping repeats an end point where a neighbour is lacking, and keeps progress 1 in range,
  // where `span` is already the last index.
  const auto point = [&](int offset) { return points[std::clamp(span + offset, 0, last)]; };

  const Vec2 startTangent = (point(1) - point(-1)) / 2;
  const Vec2 endTangent = (point(2) - point(0)) / 2;
  return mix(point(0), point(1), t * t * (3 - 2 * t)) + startTangent * (t * (1 - t) * (1 - t)) -
         endTangent * (t * t * (1 - t));
}

Tween::Apply rescale(Node& node, Scale target) {
  return [&node, start = node.scale(), target](float progress) {
    node.setScale({mix(start.x, target.x, progress), mix(start.y, target.y, progress)});
  };
}

/// Changes one number of a node from its start value to `targetFrom(start)`.
Tween change(float seconds, float (Node::*get)() const, void (Node::*set)(float), auto targetFrom) {
  return {seconds, [=](Node& node) {
            const float start = (node.*get)();
            // The target is worked out once, at the start, so a relative change does not compound
            // from step to step.
            return [&node, set, start, target = targetFrom(start)](float progress) {
              (node.*set)(mix(start, target, progress));
            };
          }};
}

/// The same tween, shown at `curve(progress)`.
Tween retimed(Tween tween, float seconds, float (*curve)(float)) {
  return {seconds, [bind = std::move(tween.bind), curve](Node& node) {
            return [apply = bind(node), curve](float progress) { apply(curve(progress)); };
          }};
}

Action instantly(std::function<void(Node&)> effect) {
  return Action([effect = std::move(effect)](Node& node) {
    return [effect, &node](TimeSlice&) {
      effect(node);
      return true;
    };
  });
}

/// Runs `actions` in turn, once or for ever. Each inherits the time that the last left unused.
Action inTurn(std::vector<Action> actions, bool endless) {
  // `actions.front()` below needs at least one action.
  if (actions.empty()) return delay(0);
  return Action([actions = std::move(actions), endless](Node& node) {
    // Later actions start only when their turn comes, so that each reads the values that the one
    // before it left.
    return [actions, endless, &node, step = actions.front().startOn(node), index = std::size_t{0},
            roundMicros = Micros{0}](TimeSlice& slice) mutable {
      while (true) {
        const Micros before = slice.left;
        const bool finished = step(slice);
        // Tells whether the round took any time. With 16000 microseconds left, a repeated action
        // of 10000 ends and begins again with 6000 in the same call.
        roundMicros += before - slice.left;
        if (!finished || slice.stopped) return false;

        index = (index + 1) % actions.size();
        const bool roundEnded = index == 0;
        if (roundEnded && !endless) return true;
        step = actions[index].startOn(node);
        // An endless round that takes no time runs once a frame.
        if (roundEnded && std::exchange(roundMicros, 0) == 0) return false;
      }
    };
  });
}

}  // namespace

Tween::operator Action() const {
  return Action([duration = toMicros(seconds), bind = bind](Node& node) {
    return [duration, apply = bind(node), elapsed = Micros{0}](TimeSlice& slice) mutable {
      // Takes no more than the tween still needs: at 990000 of 1000000 microseconds, a slice of
      // 16000 gives up 10000 and keeps 6000 for whatever follows.
      const Micros used = std::clamp(duration - elapsed, Micros{0}, slice.left);
      elapsed += used;
      slice.left -= used;
      const bool finished = elapsed >= duration;
      // The finished case gives exactly 1, and spares a tween of no duration a division by zero.
      apply(finished ? 1 : static_cast<float>(elapsed) / static_cast<float>(duration));
      return finished;
    };
  });
}

Tween moveTo(float seconds, Vec2 target) {
  // Without jumps there is no lift, which leaves a straight line. The position is set outright, so
  // unlike `moveBy` this overrides other movement.
  return jumpTo(seconds, target, 0, 0);
}

Tween moveBy(float seconds, Vec2 distance) {
  return {seconds,
          [=](Node& node) { return displace(node, [=](float progress) { return distance * progress; }); }};
}

Tween jumpTo(float seconds, Vec2 target, float height, int jumps) {
  return {seconds, [=](Node& node) {
            return [=, &node, start = node.position()](float progress) {
              node.setPosition(mix(start, target, progress) + jumpLift(progress, height, jumps));
            };
          }};
}

Tween cardinalSpline(float seconds, std::vector<Vec2> points) {
  if (points.empty()) return delay(seconds);
  return {seconds, [points = std::move(points)](Node& node) {
            return [points, &node](float progress) { node.setPosition(splinePoint(points, progress)); };
          }};
}

Tween scaleTo(float seconds, Scale target) {
  return {seconds, [target](Node& node) { return rescale(node, target); }};
}

Tween scaleBy(float seconds, Scale factor) {
  return {seconds, [factor](Node& node) {
            return rescale(node, {node.scale().x * factor.x, node.scale().y * factor.y});
          }};
}

Tween rotateBy(float seconds, float degrees) {
  return change(seconds, &Node::rotation, &Node::setRotation,
                [degrees](float start) { return start + degrees; });
}

Tween turnBy(float seconds, float degrees) {
  return change(seconds, &Node::turn, &Node::setTurn, [degrees](float start) { return start + degrees; });
}

Tween fadeIn(float seconds) {
  // Starts from the opacity that the node has: at 0.4 it fades from there, not from 0.
  return change(seconds, &Node::opacity, &Node::setOpacity, [](float) { return 1.0f; });
}

Tween fadeOut(float seconds) {
  return change(seconds, &Node::opacity, &Node::setOpacity, [](float) { return 0.0f; });
}

Tween blink(float seconds, int blinks) {
  return {seconds, [blinks](Node& node) {
            return [&node, blinks](float progress) {
              const float phase = std::fmod(progress * static_cast<float>(blinks), 1.0f);
              // With 2 blinks, progress 0.2 is phase 0.4 and hidden, and progress 0.4 is phase 0.8
              // and visible. Phase 0 counts as visible because the end wraps round to it.
              node.setVisible(phase == 0 || phase > 0.5f);
            };
          }};
}

Tween delay(float seconds) {
  return {seconds, [](Node&) { return [](float) {}; }};
}

Tween animate(const std::vector<std::string>& pictures, float secondsPerFrame) {
  if (pictures.empty()) return delay(0);
  std::vector<TexturePtr> frames;
  frames.reserve(pictures.size());
  // Looked up when the recipe is made, so decoding can begin before it runs. The recipe's pointers
  // also keep the pictures from `releaseUnused()`.
  for (const std::string& picture : pictures) frames.push_back(texture(picture));

  const auto count = static_cast<float>(frames.size());
  return {secondsPerFrame * count, [frames, count](Node& node) {
            // Starting this on a node that is not a `Sprite` throws `std::bad_cast`.
            auto& sprite = dynamic_cast<Sprite&>(node);
            // With 4 frames, progress 0.5 shows the third and announces the fourth; progress 1
            // would give index 4, which is held to 3, with nothing coming.
            return [&sprite, frames, count](float progress) {
              // The nudge keeps a frame that is due right now from being rounded down to the one before.
              const std::size_t index =
                  std::min(static_cast<std::size_t>(progress * count + 1e-4f), frames.size() - 1);
              sprite.setPicture(frames[index]);
              sprite.setComing(index + 1 < frames.size() ? frames[index + 1] : nullptr);
            };
          }};
}

std::vector<std::string> numberedFrames(std::string_view prefix, int count) {
  std::vector<std::string> pictures;
  for (int n = 1; n <= count; ++n) pictures.push_back(concat(prefix, n, ".png"));
  return pictures;
}

Tween easeExponentialOut(Tween tween) {
  const float seconds = tween.seconds;
  // Without the case for 1, the curve would end at about 0.999, short of the target.
  return retimed(std::move(tween), seconds, [](float t) { return t == 1 ? 1 : 1 - std::exp2(-10 * t); });
}

Tween thereAndBack(Tween tween) {
  const float seconds = tween.seconds * 2;
  // Rises to 1 at the midpoint and falls again: 0.25 and 0.75 both give 0.5. The tween is bound
  // once, so both halves share its start values.
  return retimed(std::move(tween), seconds, [](float t) { return 1 - std::abs(2 * t - 1); });
}

Action call(std::function<void()> callback) {
  return instantly([callback = std::move(callback)](Node&) { callback(); });
}

Action after(float seconds, std::function<void()> callback) {
  return sequence({delay(seconds), call(std::move(callback))});
}

Action hide() {
  return instantly([](Node& node) { node.setVisible(false); });
}

Action removeSelf() {
  return instantly([](Node& node) { node.removeFromParent(); });
}

Action sequence(std::vector<Action> actions) {
  return inTurn(std::move(actions), /*endless=*/false);
}

Action repeatForever(Action action) {
  return inTurn({std::move(action)}, /*endless=*/true);
}

Action spawn(std::vector<Action> actions) {
  return Action([actions = std::move(actions)](Node& node) {
    std::vector<Stepper> running;
    running.reserve(actions.size());
    for (const Action& action : actions) running.push_back(action.startOn(node));

    return [running = std::move(running)](TimeSlice& slice) mutable {
      const Micros available = slice.left;
      for (Stepper& step : running) {
        // Each action is offered the whole slice. If one uses 4000 of 16000 microseconds and
        // another 10000, `slice.left` becomes 6000, the least of the remainders.
        TimeSlice own{available, slice.stopped};
        if (step(own)) step = nullptr;
        if (slice.stopped) return false;
        slice.left = std::min(slice.left, own.left);
      }
      // The loop only nulls finished steppers, since erasing them there would upset its iteration.
      std::erase(running, nullptr);
      return running.empty();
    };
  });
}

}  // namespace park
