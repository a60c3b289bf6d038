/*
 * Ticks a PhysicsWorld on a timer and copies its state to the scene. Each body carries a pointer
 * to its node in its user data, which update4Physics uses after the tick to move the nodes, then
 * the camera, before it calls back. The world's destroy callback takes a node away together with
 * its body.
 */
#include "games/physics/frame/physics_frame.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/graphics/sprite.h"

namespace park {
namespace {

// Minus 180 over pi, as Box2D measures counter-clockwise: a quarter turn of 1.5708 becomes -90.
constexpr float kClockwiseDegreesPerRadian = -57.29578f;

/// In whole pixels, which keeps the tiles sharp.
float scrollAlong(float hero, float view, float area) {
  // With a view of 480 and an area of 1000, a hero at 100 gives 0, at 600 gives -360 and at 900
  // gives -520. The inner max keeps the upper bound from falling below 0 in a small area, where
  // clamp would be undefined.
  return -std::round(std::clamp(hero - view / 2, 0.0f, std::max(0.0f, area - view)));
}

}  // namespace

Vec2 cameraOffset(Vec2 hero, Size area) {
  return {scrollAlong(hero.x, kViewSize.width, area.width),
          scrollAlong(hero.y, kViewSize.height, area.height)};
}

PhysicsFrame::PhysicsFrame(PhysicsWorld& world, float interval)
    : world_(world), timer_(schedule(interval, [this] { update4Physics(); })) {
  world_.onDestroy([this](b2Body& body) {
    // Forgets the body while it still exists, or the next update would read a destroyed one.
    if (&body == followed_) followed_ = nullptr;
    if (Node* const node = nodeOf(body)) node->removeFromParent();
  });
}

Sprite* PhysicsFrame::addSpriteFor(b2Body& body, std::string_view picture, const Placement& placement) {
  return addFor(body, std::make_unique<Sprite>(picture), placement);
}

void PhysicsFrame::attach(b2Body& body, Node& node) {
  // The body does not own the node. Moving it at once puts it in place before the first tick.
  body.GetUserData().pointer = reinterpret_cast<std::uintptr_t>(&node);
  moveToBody(node, body);
}

Node* PhysicsFrame::nodeOf(b2Body& body) {
  return reinterpret_cast<Node*>(body.GetUserData().pointer);  // NOLINT(performance-no-int-to-ptr)
}

void PhysicsFrame::follow(const b2Body& body, Size area) {
  followed_ = &body;
  area_ = area;
  setSceneScrollPosition(world_.positionOf(body));
}

void PhysicsFrame::update4Physics() {
  world_.tick();
  for (b2Body* body = world_.firstBody(); body; body = body->GetNext()) {
    if (Node* const node = nodeOf(*body)) moveToBody(*node, *body);
  }
  if (followed_) setSceneScrollPosition(world_.positionOf(*followed_));
  if (ticked_) ticked_();
}

void PhysicsFrame::moveToBody(Node& node, const b2Body& body) const {
  node.setPosition(world_.positionOf(body));
  node.setRotation(body.GetAngle() * kClockwiseDegreesPerRadian);
}

void PhysicsFrame::setSceneScrollPosition(Vec2 heroPosition) {
  setPosition(cameraOffset(heroPosition, area_));
}

}  // namespace park
