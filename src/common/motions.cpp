/*
 * Puts the engine's actions together into ready-made motions and runs them on a node. Frame
 * animations first add a sprite with picture 1 and then run the numbered frames on it, once or for
 * ever. Motions that end in `removeSelf` take the node away, so a caller must not count on its
 * pointer after that.
 */
#include "common/motions.h"

#include "engine/core/strings.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/actions.h"

namespace park {
namespace {

Sprite* addFirstFrame(Node* parent, Vec2 position, const FrameAnimation& animation) {
  return parent->addSprite(concat(animation.prefix, "1.png"), position,
                           {.scale = animation.scale, .z = animation.z});
}

Action onePass(const FrameAnimation& animation) {
  return animate(numberedFrames(animation.prefix, animation.count), animation.secondsPerFrame);
}

}  // namespace

void blink(Node* node) {
  // The inner call is the action of the same name: 2 blinks in 1 second.
  node->run(repeatForever(blink(1, 2)));
}

void stopBlinking(Node* node) {
  node->stopAllActions();
  // The blinking may have been cut off while the node was hidden.
  node->setVisible(true);
}

void blinkAndRemoveSelf(Node* node, float seconds, int blinks) {
  node->run(sequence({blink(seconds, blinks), removeSelf()}));
}

void moveUpAndRemovSelf(Node* node, float rise) {
  node->run(sequence({moveBy(1, {0, rise}), fadeOut(0.5f), removeSelf()}));
}

void playPointAnimam(Node* points, Vec2 target) {
  points->run(sequence({moveBy(1, {0, 50}), moveTo(0.5f, target), removeSelf()}));
}

void rotate(Node* node, float secondsPerHalfTurn) {
  // A full turn takes twice `secondsPerHalfTurn`.
  node->run(repeatForever(rotateBy(secondsPerHalfTurn, 180)));
}

void scaleBigToSmallRepeat(Node* node, float factor, float secondsEachWay) {
  // Each round ends at the scale it began with, so repeating it does not make the node grow.
  node->run(repeatForever(thereAndBack(scaleBy(secondsEachWay, factor))));
}

void scaleOnce(Node* node, Scale base) {
  node->setScale(base);
  node->run(thereAndBack(scaleBy(0.05f, 1.2f)));
}

std::vector<TexturePtr> picturesOf(const FrameAnimation& animation) {
  std::vector<TexturePtr> pictures;
  for (const std::string& name : numberedFrames(animation.prefix, animation.count)) {
    pictures.push_back(texture(name));
  }
  return pictures;
}

Sprite* runAnimOnce(Node* parent, Vec2 position, const FrameAnimation& animation) {
  Sprite* const sprite = addFirstFrame(parent, position, animation);
  sprite->run(sequence({onePass(animation), removeSelf()}));
  return sprite;
}

Sprite* runAnimRepeatForever(Node* parent, Vec2 position, const FrameAnimation& animation) {
  Sprite* const sprite = addFirstFrame(parent, position, animation);
  sprite->run(repeatForever(onePass(animation)));
  return sprite;
}

void loopFrames(Node* sprite, std::string_view prefix, int count, float secondsPerFrame) {
  // Without this an earlier loop would go on setting its own frames. Other motions of the sprite
  // end here too.
  sprite->stopAllActions();
  sprite->run(repeatForever(animate(numberedFrames(prefix, count), secondsPerFrame)));
}

}  // namespace park
