#pragma once

// What the screens that show one page of icons at a time have in common. A step is -1 for the previous page
// and 1 for the next.

#include <span>
#include <string_view>

#include "common/choosers/page.h"
#include "engine/scene/node.h"
#include "engine/scene/transition.h"

namespace park {

/// A page that is not there becomes the nearest one that is.
Page nearestPage(int page, int records, int perPage);

/// The step that a finished touch asks for, or 0 for a tap. Only the sideways movement counts.
int swipeStep(const Touch& touch);

constexpr Transition pageSlide(int step) {
  return step < 0 ? Transition::SlideInFromLeft : Transition::SlideInFromRight;
}

constexpr Transition pageTurn(int step) {
  return step < 0 ? Transition::PageTurnBackward : Transition::PageTurnForward;
}

/// The neighbour of `number` in the ring of the numbers from 1 to `count`.
constexpr int wrappedStep(int number, int step, int count) {
  return (number - 1 + step + count) % count + 1;
}

/// One dot at each place; that of the page shown is `currentDot`.
void addPageIcon(Node* parent, std::span<const Vec2> places, const Page& page, std::string_view currentDot);

}  // namespace park
