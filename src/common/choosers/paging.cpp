#include "common/choosers/paging.h"

#include <algorithm>
#include <cmath>

namespace park {
namespace {

/// A finger that ends further than this to the side of where it began has swiped.
constexpr float kSwipeDistance = 20;

}  // namespace

Page nearestPage(int page, int records, int perPage) {
  const int pageCount = Page(1, records, perPage).getPageCount();
  return {std::clamp(page, 1, pageCount), records, perPage};
}

int swipeStep(const Touch& touch) {
  const float sideways = touch.point.x - touch.start.x;
  if (std::abs(sideways) <= kSwipeDistance) return 0;
  return sideways > 0 ? -1 : 1;
}

void addPageIcon(Node* parent, std::span<const Vec2> places, const Page& page, std::string_view currentDot) {
  int number = 0;
  for (const Vec2 place : places) {
    const bool current = ++number == page.getCurentPageNo();
    parent->addSprite(current ? currentDot : "ball.png", place, {.scale = 0.5f});
  }
}

}  // namespace park
