/*
 * Keeps a tree of nodes: who owns whom, the order in which they draw, where they lie in the view
 * and what they run. Children stay sorted by z, which both rendering and the touch order rely on.
 * Stopping only marks tasks; the scene sweeps them out when it next collects. Removal halts a
 * subtree at once, but its memory lives on at the root until the frame ends.
 */
#include "engine/scene/node.h"

#include <algorithm>

#include "engine/graphics/canvas.h"
#include "engine/scene/actions.h"

namespace park {
namespace {

TaskHandle start(std::vector<std::shared_ptr<Task>>& tasks, Stepper step) {
  // One count serves the actions and timers of all nodes, so that the scene can sort a frame's
  // tasks by age.
  static std::uint64_t started = 0;
  tasks.push_back(std::make_shared<Task>(Task{std::move(step), ++started}));
  return TaskHandle(tasks.back());
}

void stopAll(const std::vector<std::shared_ptr<Task>>& tasks) {
  for (const auto& task : tasks) task->stopped = true;
}

}  // namespace

void Node::adopt(std::unique_ptr<Node> child, Vec2 position, const Placement& placement) {
  child->parent_ = this;
  child->position_ = position;
  child->scale_ = placement.scale;
  child->z_ = placement.z;
  child->anchor_ = placement.anchor.value_or(child->anchor_);
  child->rotation_ = placement.rotation;
  child->visible_ = placement.visible;
  insertChild(std::move(child));
}

void Node::insertChild(std::unique_ptr<Node> child) {
  // Lands behind equals: a new z of 0 among 0, 0, 5 goes to index 2.
  const auto place = std::ranges::upper_bound(children_, child->z_, {}, &Node::z_);
  children_.insert(place, std::move(child));
}

std::unique_ptr<Node> Node::extractChild(const Node& child) {
  // `child` must be in the list, as the result is used unchecked.
  const auto place = std::ranges::find(children_, &child, &std::unique_ptr<Node>::get);
  std::unique_ptr<Node> extracted = std::move(*place);
  children_.erase(place);
  return extracted;
}

void Node::removeFromParent() {
  if (!parent_) return;
  Node* root = parent_;
  while (root->parent_) root = root->parent_;

  halt();
  // The root takes ownership, so a node that removes itself inside its own callback is not
  // destroyed under it.
  root->removed_.push_back(parent_->extractChild(*this));
  parent_ = nullptr;
}

void Node::removeAllChildren() {
  while (!children_.empty()) children_.back()->removeFromParent();
}

void Node::setZ(int z) {
  if (z == z_) return;
  z_ = z;
  if (parent_) parent_->insertChild(parent_->extractChild(*this));
}

bool Node::isShown() const {
  return visible_ && (!parent_ || parent_->isShown());
}

Transform Node::toParent() const {
  // Read from the right: the anchor goes to the origin, then come scale, rotation and position.
  return Transform::translation(position_) * Transform::rotation(rotation_) *
         Transform::scaling({scale_.x * cosDegrees(turn_), scale_.y}) *
         Transform::translation({-anchor_.x * size_.width, -anchor_.y * size_.height});
}

Transform Node::toView() const {
  return parent_ ? parent_->toView() * toParent() : toParent();
}

TaskHandle Node::run(const Action& action) {
  return start(actions_, action.startOn(*this));
}

void Node::stopAllActions() {
  stopAll(actions_);
}

TaskHandle Node::schedule(float seconds, std::function<void()> tick) {
  return start(timers_, repeatForever(after(seconds, std::move(tick))).startOn(*this));
}

void Node::halt() {
  stopAll(actions_);
  stopAll(timers_);
  // Guarded completions and touch listeners hold weak references to this and fall silent from here
  // on.
  lifetime_.reset();
  for (const auto& child : children_) child->halt();
}

void Node::render(const DrawContext& parent) const {
  if (!visible_) return;
  DrawContext context{parent.canvas, parent.toView * toParent(), parent.opacity * opacity_, parent.clip};

  const auto drawAll = [&] {
    auto child = children_.begin();
    for (; child != children_.end() && (*child)->z_ < 0; ++child) (*child)->render(context);
    draw(context);
    for (; child != children_.end(); ++child) (*child)->render(context);
  };
  if (clipsChildren()) {
    // The hull is upright, so a rotated node clips to the box around it.
    context.clip = context.clip.intersection(context.toView.hull(Rect::of(size_)));
    context.canvas.clipped(context.clip, drawAll);
  } else {
    drawAll();
  }
}

}  // namespace park
