#pragma once

// The small motions that scenes of every family use. Each starts an action on a node and returns at once.

#include <string_view>

#include "engine/scene/node.h"

namespace park {

/// Twice a second, for ever.
void blink(Node* node);

/// Round and round, clockwise.
void rotate(Node* node, float secondsPerHalfTurn);

/// Swells and shrinks back, for ever: "tap me".
void scaleBigToSmallRepeat(Node* node, float factor = 1.1f, float secondsEachWay = 0.6f);

/// One quick bounce in answer to a tap. It starts from `base`, so quick taps cannot leave the node enlarged.
void scaleOnce(Node* node, Scale base, float factor = 1.2f, float secondsEachWay = 0.05f);

/// The pictures "<prefix>1.png" to "<prefix><count>.png", shown in turn.
struct FrameAnimation {
  std::string_view prefix;
  int count;
  float secondsPerFrame;
  Scale scale;
  int z = 3;

  constexpr float seconds() const { return static_cast<float>(count) * secondsPerFrame; }
};

/// Plays the frames on a new sprite, which then removes itself.
Sprite* runAnimOnce(Node* parent, Vec2 position, const FrameAnimation& animation);
Sprite* runAnimRepeatForever(Node* parent, Vec2 position, const FrameAnimation& animation);

}  // namespace park
