#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/node.h"
#include "games/physics/frame/physics_world.h"

namespace park {

/// Where the origin of a level of that size lies in the view while the camera follows the hero.
Vec2 cameraOffset(Vec2 hero, Size area);

/// Shows a PhysicsWorld and makes it tick. The level's pictures are children of the frame and scroll with it;
/// whatever is added to the scene itself, like the buttons and the result panel, stays pinned to the view.
class PhysicsFrame : public Node {
 public:
  /// The world ticks every `interval` seconds, and must live for as long as the scene runs.
  PhysicsFrame(PhysicsWorld& world, float interval);

  const PhysicsWorld& world() const { return world_; }

  /// Adds a node that follows the body's place and angle, and goes when the body does.
  template <typename T>
  T* addFor(b2Body& body, std::unique_ptr<T> node, const Placement& placement = {}) {
    T* const added = add(std::move(node), {}, placement);
    attach(body, *added);
    return added;
  }
  Sprite* addSpriteFor(b2Body& body, std::string_view picture, const Placement& placement = {});
  /// Null for a body without one.
  static Node* nodeOf(b2Body& body);

  /// Keeps the body in the middle of the view from now on, but shows nothing outside `area`, which starts at
  /// the origin. An area no higher than the view scrolls only sideways.
  void follow(const b2Body& body, Size area);
  /// Leaves the camera where it is.
  void stopFollowing() { followed_ = nullptr; }
  /// The point of the level that is under a point of the view.
  Vec2 toLevel(Vec2 viewPoint) const { return viewPoint - position(); }

  /// Calls back after every tick, when the nodes and the camera have moved.
  void afterTick(std::function<void()> callback) { ticked_ = std::move(callback); }
  /// Stops the world for good. Actions go on.
  void freeze() const { timer_.stop(); }

 private:
  void attach(b2Body& body, Node& node);
  void update4Physics();
  void moveToBody(Node& node, const b2Body& body) const;
  void setSceneScrollPosition(Vec2 heroPosition);

  PhysicsWorld& world_;
  TaskHandle timer_;
  std::function<void()> ticked_;
  const b2Body* followed_ = nullptr;
  Size area_;
};

}  // namespace park
