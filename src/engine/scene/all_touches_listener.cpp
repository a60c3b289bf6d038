/*
 * Claims each touch offered and keeps it in a list until it ends, reporting the whole list on a
 * move.
 */
#include "engine/scene/all_touches_listener.h"

namespace park {

TouchResponse AllTouchesListener::offerTouch(const Touch& touch) {
  touches_.push_back(touch);
  return TouchResponse::Claim;
}

void AllTouchesListener::touchMoved(const Touch& touch) {
  for (Touch& each : touches_) {
    // The moved finger passes through this too, but is then overwritten whole.
    each.previous = each.point;
    each.trail.clear();
    if (each.finger == touch.finger) each = touch;
  }
  moved_(touches_);
}

void AllTouchesListener::touchEnded(const Touch& touch) {
  std::erase_if(touches_, [&](const Touch& each) { return each.finger == touch.finger; });
}

}  // namespace park
