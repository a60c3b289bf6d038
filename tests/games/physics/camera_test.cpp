#include <gtest/gtest.h>

#include "engine/core/strings.h"
#include "games/physics/frame/physics_frame.h"

namespace park {
namespace {

TEST(Camera, KeepsTheHeroInTheMiddleButShowsNothingOutsideTheLevel) {
  struct Case {
    Vec2 hero;
    Size area;
    Vec2 origin;
  };
  const Case cases[]{
      // A level that scrolls sideways: from its left end, through the middle, to its right end.
      {{100, 300}, {8046, 480}, {0, 0}},
      {{1000, 300}, {8046, 480}, {-600, 0}},
      {{8000, 300}, {8046, 480}, {-7246, 0}},
      // A level as large as the view on an axis does not scroll along it.
      {{300, 2000}, {800, 480}, {0, 0}},
      // Both ways, clamped at the bottom and at the top.
      {{1000, 100}, {1600, 1600}, {-600, 0}},
      {{1000, 900}, {1600, 1600}, {-600, -660}},
      {{1590, 1590}, {1600, 1600}, {-800, -1120}},
      // In whole pixels, which keeps the tiles sharp.
      {{650.6f, 0}, {2000, 1000}, {-251, 0}},
  };
  for (const auto& [hero, area, origin] : cases) {
    SCOPED_TRACE(concat("a hero at ", hero.x, ", ", hero.y, " in ", area.width, " x ", area.height));
    const Vec2 offset = cameraOffset(hero, area);
    EXPECT_FLOAT_EQ(offset.x, origin.x);
    EXPECT_FLOAT_EQ(offset.y, origin.y);
  }
}

}  // namespace
}  // namespace park
