#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/scene/input.h"
#include "engine/scene/task.h"

namespace park {

class Action;
class Canvas;
class Label;
class Sprite;
struct TextStyle;

/// How a node is set up as it is added.
struct Placement {
  Scale scale;
  int z = 0;
  /// Left out, the node keeps its own.
  std::optional<Vec2> anchor;
  float rotation = 0;
  bool visible = true;
};

struct DrawContext {
  Canvas& canvas;
  /// From the node's own space to the view.
  Transform toView;
  float opacity = 1;
  /// Nothing outside this part of the view will be seen.
  Rect clip = kView;
};

/// A thing in a scene. A node owns its children, whose positions count from the bottom left corner of its
/// box.
class Node {
 public:
  Node() = default;
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;
  virtual ~Node() = default;

  // The tree. The pointers that these return stay valid until the frame in which the child is removed ends.

  template <typename T>
  T* add(std::unique_ptr<T> child, Vec2 position = {}, const Placement& placement = {}) {
    T* const added = child.get();
    adopt(std::move(child), position, placement);
    return added;
  }
  Sprite* addSprite(std::string_view picture, Vec2 position, const Placement& placement = {});
  Label* addLabel(std::string text, Vec2 position, const TextStyle& style, const Placement& placement = {});
  /// An empty node at the origin, for things that move, show or go together.
  Node* addGroup(const Placement& placement = {}) { return add(std::make_unique<Node>(), {}, placement); }

  /// Safe inside any callback: the node stops at once and is destroyed when the frame ends.
  void removeFromParent();
  void removeAllChildren();

  Node* parent() const { return parent_; }
  /// In drawing order.
  const std::vector<std::unique_ptr<Node>>& children() const { return children_; }

  /// Children of negative z are drawn behind their parent. Equal z draws in order of arrival, and a change of
  /// z is a new arrival.
  int z() const { return z_; }
  void setZ(int z);

  // Place and look.

  Vec2 position() const { return position_; }
  void setPosition(Vec2 position) { position_ = position; }
  Scale scale() const { return scale_; }
  void setScale(Scale scale) { scale_ = scale; }
  /// Degrees clockwise.
  float rotation() const { return rotation_; }
  void setRotation(float degrees) { rotation_ = degrees; }
  /// Degrees about the Y axis: edge-on at 90, mirrored at 180.
  float turn() const { return turn_; }
  void setTurn(float degrees) { turn_ = degrees; }
  /// The point of the box, from (0, 0) to (1, 1), that lies at the position.
  Vec2 anchor() const { return anchor_; }
  void setAnchor(Vec2 anchor) { anchor_ = anchor; }
  /// Before scaling.
  Size size() const { return size_; }
  void setSize(Size size) { size_ = size; }
  /// From 0 to 1; it carries over to the children.
  float opacity() const { return opacity_; }
  void setOpacity(float opacity) { opacity_ = opacity; }
  bool isVisible() const { return visible_; }
  void setVisible(bool visible) { visible_ = visible; }
  /// Visible, and under no hidden parent.
  bool isShown() const;

  Transform toParent() const;
  Transform toView() const;
  /// The upright hull in the parent's space, whether or not the node is visible.
  Rect boundingBox() const { return toParent().hull(Rect::of(size_)); }
  Rect viewBox() const { return toView().hull(Rect::of(size_)); }
  /// Whether a point of the view lies in the node's box, visible or not.
  bool contains(Vec2 viewPoint) const { return viewBox().contains(viewPoint); }

  // Time. Actions and timers advance while the node is in the running scene.

  TaskHandle run(const Action& action);
  /// Leaves the node as it is and cancels pending callbacks. Timers go on.
  void stopAllActions();
  /// Calls `tick` every `seconds`, first after one interval.
  TaskHandle schedule(float seconds, std::function<void()> tick);

  /// Expires when the node is removed or its scene is left.
  std::weak_ptr<const void> lifetime() const { return lifetime_; }
  /// Wraps a completion that may arrive late, so that it does nothing once `lifetime()` has expired.
  auto guarded(auto callback) const {
    return [alive = lifetime(), callback = std::move(callback)](auto... arguments) {
      if (!alive.expired()) callback(arguments...);
    };
  }

  // Input. The frontmost node is asked first; moves and the end go only to those that claimed the start.

  virtual TouchResponse offerTouch(const Touch&) { return TouchResponse::Ignore; }
  virtual void touchMoved(const Touch&) {}
  virtual void touchEnded(const Touch&) {}
  virtual void touchCancelled(const Touch&) {}
  virtual void keyReleased(Key) {}
  virtual void textEdited(const TextEdit&) {}

  /// Whether the children are cut off at the node's box. Such a node handles their touches itself.
  virtual bool clipsChildren() const { return false; }

  /// Draws the node and its children. `parent` is the context of the node's parent.
  void render(const DrawContext& parent) const;

 protected:
  virtual void draw(const DrawContext&) const {}

 private:
  friend class Scene;

  void adopt(std::unique_ptr<Node> child, Vec2 position, const Placement& placement);
  void insertChild(std::unique_ptr<Node> child);
  std::unique_ptr<Node> extractChild(const Node& child);
  /// Ends the actions, timers and lifetimes of the whole subtree.
  void halt();

  Node* parent_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  /// At the root of a tree: the nodes removed from it during this frame.
  std::vector<std::unique_ptr<Node>> removed_;
  std::vector<std::shared_ptr<Task>> actions_;
  std::vector<std::shared_ptr<Task>> timers_;
  std::shared_ptr<const void> lifetime_ = std::make_shared<char>();

  Vec2 position_;
  Vec2 anchor_;
  Size size_;
  Scale scale_;
  float rotation_ = 0;
  float turn_ = 0;
  float opacity_ = 1;
  int z_ = 0;
  bool visible_ = true;
};

}  // namespace park
