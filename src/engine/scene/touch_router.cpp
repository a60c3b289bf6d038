/*
 * Turns raw finger events into calls on the nodes that claimed them. A touch that begins is
 * offered from front to back, and the claimants become that finger's listeners. Moves wait in the
 * finger's record until the frame delivers them or the finger lifts.
 */
#include "engine/scene/touch_router.h"

#include <algorithm>
#include <utility>

#include "engine/scene/node.h"

namespace park {
namespace {

Vec2 insideView(Vec2 point) {
  return {std::clamp(point.x, 0.0f, kView.width), std::clamp(point.y, 0.0f, kView.height)};
}

}  // namespace

void TouchRouter::Finger::send(void (Node::*event)(const Touch&), Vec2 point) {
  touch.previous = std::exchange(touch.point, point);
  for (const Listener& listener : listeners) {
    // Checked just before each call, because an earlier listener may have removed this node; the
    // raw pointer may be used only while the lifetime holds.
    if (!listener.lifetime.expired()) (listener.node->*event)(touch);
  }
}

void TouchRouter::Finger::deliverMove() {
  touch.trail = std::exchange(pendingMoves, {});
  // A finger that is back where it was last reported sends nothing.
  if (!touch.trail.empty() && touch.trail.back() != touch.point) send(&Node::touchMoved, touch.trail.back());
  touch.trail.clear();
}

void TouchRouter::frontToBack(Node& node, std::vector<Listener>& nodes) {
  const auto& children = node.children();
  // The reverse of the order in which `Node::render` draws. Starting at the end skips both loops
  // for a clipping node, so only the node itself is listed.
  auto child = node.clipsChildren() ? children.rend() : children.rbegin();
  for (; child != children.rend() && (*child)->z() >= 0; ++child) frontToBack(**child, nodes);
  nodes.push_back({&node, node.lifetime()});
  for (; child != children.rend(); ++child) frontToBack(**child, nodes);
}

void TouchRouter::begin(Node& root, int finger, Vec2 point) {
  // A finger that begins again without having ended cancels its old touch first.
  if (auto stale = fingers_.extract(finger))
    stale.mapped().send(&Node::touchCancelled, stale.mapped().touch.point);

  std::vector<Listener> candidates;
  frontToBack(root, candidates);

  point = insideView(point);
  Finger& state = fingers_[finger];
  state.touch = {finger, point, point, point};
  for (const Listener& candidate : candidates) {
    if (candidate.lifetime.expired()) continue;
    const TouchResponse response = candidate.node->offerTouch(state.touch);
    if (response != TouchResponse::Ignore) state.listeners.push_back(candidate);
    if (response == TouchResponse::Swallow) break;
  }
}

void TouchRouter::move(int finger, Vec2 point) {
  if (const auto found = fingers_.find(finger); found != fingers_.end()) {
    found->second.pendingMoves.push_back(insideView(point));
  }
}

void TouchRouter::end(int finger, Vec2 point) {
  if (auto lifted = fingers_.extract(finger)) {
    // Moves still waiting go out first, so listeners see the whole path before the end.
    lifted.mapped().deliverMove();
    lifted.mapped().send(&Node::touchEnded, insideView(point));
  }
}

void TouchRouter::cancelAll() {
  // The map is emptied before the callbacks run, so they find no finger still down.
  for (auto& [id, finger] : std::exchange(fingers_, {}))
    finger.send(&Node::touchCancelled, finger.touch.point);
}

void TouchRouter::deliverMoves() {
  for (auto& [id, finger] : fingers_) finger.deliverMove();
}

}  // namespace park
