#pragma once

#include <functional>
#include <span>
#include <utility>
#include <vector>

#include "engine/scene/node.h"

namespace park {

/// Follows all fingers at once. Whenever one moves, it reports every finger that is down, in the order in
/// which they landed; those that rest have their point as their previous one, and no trail.
class AllTouchesListener : public Node {
 public:
  using TouchesMoved = std::function<void(std::span<const Touch>)>;

  explicit AllTouchesListener(TouchesMoved moved) : moved_(std::move(moved)) {}

  TouchResponse offerTouch(const Touch& touch) override;
  void touchMoved(const Touch& touch) override;
  void touchEnded(const Touch& touch) override;
  void touchCancelled(const Touch& touch) override { touchEnded(touch); }

 private:
  TouchesMoved moved_;
  std::vector<Touch> touches_;
};

}  // namespace park
