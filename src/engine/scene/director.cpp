/*
 * Swaps scenes, times transitions and passes input to the running scene. A replacement waits in
 * `requested_` until `step()` makes it the running scene; the old one stays in `outgoing_` until
 * the transition's time is up. `draw()` shows both while `outgoing_` is set.
 */
#include "engine/scene/director.h"

namespace park {
namespace {

void listNodes(Node& node, std::vector<Node*>& nodes) {
  nodes.push_back(&node);
  for (const auto& child : node.children()) listNodes(*child, nodes);
}

}  // namespace

void Director::replaceScene(ScenePtr scene, Transition transition, float seconds) {
  if (running_) running_->leave();
  // With no scene to change from, the duration is zero, so drawing never meets an outgoing change
  // without a scene.
  const bool immediate = transition == Transition::None || !running_;
  requested_ = {std::move(scene), transition, immediate ? 0 : toMicros(seconds)};
}

void Director::showAtOnce(ScenePtr scene) {
  replaceScene(std::move(scene));
  swapScenes();
  advanceTransition();
  ended_ = false;
}

void Director::end() {
  ended_ = true;
  if (running_) running_->leave();
}

void Director::stopAnimation() {
  cancelTouches();
  animating_ = false;
}

void Director::touchBegan(int finger, Vec2 point) {
  if (takesInput()) touches_.begin(*running_, finger, point);
}

void Director::keyReleased(Key key) {
  broadcast([key](Node& node) { node.keyReleased(key); });
}

void Director::textEdited(const TextEdit& edit) {
  broadcast([&edit](Node& node) { node.textEdited(edit); });
}

void Director::broadcast(const std::function<void(Node&)>& tell) {
  if (!takesInput()) return;
  // Listed beforehand because a handler may change the tree; nodes destroyed by an earlier handler
  // are then skipped.
  std::vector<Node*> nodes;
  listNodes(*running_, nodes);
  for (Node* node : nodes) {
    if (!node->lifetime().expired()) tell(*node);
  }
}

void Director::step() {
  if (ended_ || !animating_) return;
  touches_.deliverMoves();
  // Swapping before advancing lets a change of zero duration end within this step.
  if (requested_) swapScenes();
  if (outgoing_) advanceTransition();
  if (running_) running_->step();
}

void Director::swapScenes() {
  outgoing_ = std::exchange(requested_, std::nullopt);
  // `outgoing_` arrives with the new scene and is left with the old one.
  std::swap(running_, outgoing_->scene);
}

void Director::advanceTransition() {
  outgoing_->elapsed += kFrameMicros;
  if (outgoing_->elapsed < outgoing_->duration) return;
  // Lets go of the old scene before the callback runs.
  outgoing_.reset();
  sceneReleased_();
}

std::optional<Director::ShownChange> Director::shownChange() const {
  if (!outgoing_) return std::nullopt;
  // The duration is above zero here, since a zero one ends in the `advanceTransition()` that
  // follows a swap.
  const float progress = static_cast<float>(outgoing_->elapsed) / static_cast<float>(outgoing_->duration);
  return ShownChange{outgoing_->transition, progress, *outgoing_->scene, *running_};
}

void Director::draw(Canvas& canvas) const {
  if (const auto change = shownChange()) {
    drawTransition(canvas, change->transition, change->from, change->to, change->progress);
  } else if (running_) {
    running_->render({canvas});
  }
}

}  // namespace park
