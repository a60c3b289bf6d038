#pragma once

// The small motions that scenes of every family use. Each starts an action on a node and returns at once.

#include <string_view>
#include <vector>

#include "engine/graphics/texture.h"
#include "engine/scene/node.h"

namespace park {

/// Twice a second, for ever.
void blink(Node* node);
/// Ends all the node's actions and leaves it visible.
void stopBlinking(Node* node);
void blinkAndRemoveSelf(Node* node, float seconds, int blinks);

/// Lets a node rise, fade and go.
void moveUpAndRemovSelf(Node* node, float rise = 50);
/// Lets a picture of points won or lost rise a little, fly to `target` and vanish.
void playPointAnimam(Node* points, Vec2 target);

/// Round and round, clockwise.
void rotate(Node* node, float secondsPerHalfTurn);

/// Swells and shrinks back, for ever: "tap me".
void scaleBigToSmallRepeat(Node* node, float factor = 1.1f, float secondsEachWay = 0.6f);

/// One quick bounce in answer to a tap. It starts from `base`, so quick taps cannot leave the node enlarged.
void scaleOnce(Node* node, Scale base);

/// The pictures "<prefix>1.png" to "<prefix><count>.png", shown in turn.
struct FrameAnimation {
  std::string_view prefix;
  int count;
  float secondsPerFrame;
  Scale scale;
  int z = 3;

  constexpr float seconds() const { return static_cast<float>(count) * secondsPerFrame; }
};

// The effects whose pictures all families share. Of `look`, the scale and z count.

constexpr FrameAnimation boom(float secondsPerFrame, const Placement& look) {
  return {"bigboom_", 3, secondsPerFrame, look.scale, look.z};
}
constexpr FrameAnimation puff(float secondsPerFrame, const Placement& look) {
  return {"o", 4, secondsPerFrame, look.scale, look.z};
}
constexpr FrameAnimation fog(float secondsPerFrame, const Placement& look) {
  return {"fog_", 4, secondsPerFrame, look.scale, look.z};
}

/// The animation's pictures, to be held while a scene may show it, so that they are decoded before it is
/// shown rather than when it begins.
std::vector<TexturePtr> picturesOf(const FrameAnimation& animation);

/// Plays the frames on a new sprite, which then removes itself.
Sprite* runAnimOnce(Node* parent, Vec2 position, const FrameAnimation& animation);
Sprite* runAnimRepeatForever(Node* parent, Vec2 position, const FrameAnimation& animation);
/// From now on the sprite does nothing but loop "<prefix>1.png" to "<prefix><count>.png".
void loopFrames(Node* sprite, std::string_view prefix, int count, float secondsPerFrame);

}  // namespace park
