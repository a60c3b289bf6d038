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
  node->run(repeatForever(blink(1, 2)));
}

void rotate(Node* node, float secondsPerHalfTurn) {
  node->run(repeatForever(rotateBy(secondsPerHalfTurn, 180)));
}

void scaleBigToSmallRepeat(Node* node, float factor, float secondsEachWay) {
  node->run(repeatForever(thereAndBack(scaleBy(secondsEachWay, factor))));
}

void scaleOnce(Node* node, Scale base, float factor, float secondsEachWay) {
  node->setScale(base);
  node->run(thereAndBack(scaleBy(secondsEachWay, factor)));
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

}  // namespace park
