/*
 * Turns raw touches into pressed, dragged and released for one finger at a time: the first live
 * touch inside claims finger_, and later events are passed on if they carry that same finger.
 */
#include "engine/widgets/widget.h"

namespace park {

TouchResponse Widget::offerTouch(const Touch& touch) {
  if (!isLive() || !contains(touch.point)) return TouchResponse::Ignore;
  if (!finger_) {
    finger_ = touch.finger;
    pressed(touch);
  }
  return TouchResponse::Swallow;
}

void Widget::touchMoved(const Touch& touch) {
  if (finger_ == touch.finger && isLive()) dragged(touch);
}

void Widget::touchEnded(const Touch& touch) {
  release(touch, isLive());
}

void Widget::touchCancelled(const Touch& touch) {
  release(touch, false);
}

void Widget::release(const Touch& touch, bool completed) {
  if (finger_ != touch.finger) return;
  // Cleared before the hook runs, so isHeld() is already false inside released().
  finger_.reset();
  released(touch, completed);
}

}  // namespace park
