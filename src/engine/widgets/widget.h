#pragma once

#include <optional>

#include "engine/scene/node.h"

namespace park {

/// A control that swallows the touches which begin on it, and follows one finger at a time. It is dead while
/// it is disabled or not shown.
class Widget : public Node {
 public:
  bool isEnabled() const { return enabled_; }
  virtual void setEnabled(bool enabled) { enabled_ = enabled; }

  TouchResponse offerTouch(const Touch& touch) override;
  void touchMoved(const Touch& touch) final;
  void touchEnded(const Touch& touch) final;
  void touchCancelled(const Touch& touch) final;

 protected:
  Widget() { setAnchor({0.5f, 0.5f}); }

  bool isLive() const { return enabled_ && isShown(); }
  bool isHeld() const { return finger_.has_value(); }

  virtual void pressed(const Touch&) {}
  virtual void dragged(const Touch&) {}
  /// `completed` is false when the touch was cancelled, or the widget died meanwhile.
  virtual void released(const Touch&, bool /*completed*/) {}

 private:
  void release(const Touch& touch, bool completed);

  bool enabled_ = true;
  std::optional<int> finger_;
};

/// A box of a given size that holds other nodes, anchored at its centre. It takes no touches itself.
class Layout : public Node {
 public:
  explicit Layout(Size size) {
    setSize(size);
    setAnchor({0.5f, 0.5f});
  }
};

}  // namespace park
