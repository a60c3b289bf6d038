#include "drive/drawn_change.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace park {
namespace {

Rect drawnBox(Transition transition, float progress, const Rect& box) {
  const Scene from("");
  const Scene to("");
  const std::vector<ShownNode> drawn =
      asDrawnIn({transition, progress, from, to}, {{.node = nullptr, .picture = "x.png", .box = box}});
  if (drawn.empty()) return {};
  return drawn.front().box;
}

void expectNear(const Rect& found, const Rect& expected) {
  EXPECT_NEAR(found.x, expected.x, 0.01);
  EXPECT_NEAR(found.y, expected.y, 0.01);
  EXPECT_NEAR(found.width, expected.width, 0.01);
  EXPECT_NEAR(found.height, expected.height, 0.01);
}

TEST(DrawnChange, FollowsTheWarpOfTheIncomingScene) {
  // Five eighths into a roto-zoom, the new scene is turned half round and shown at a quarter of its size.
  expectNear(drawnBox(Transition::RotoZoom, 0.625f, {0, 0, 100, 100}), {475, 275, 25, 25});
  expectNear(drawnBox(Transition::RotoZoom, 0.625f, {350, 200, 100, 80}), {387.5, 230, 25, 20});
  // Edge-on in the middle of a flip.
  EXPECT_NEAR(drawnBox(Transition::FlipX, 0.5f, {0, 0, 800, 480}).width, 0, 0.01);
  // A page turned back uncurls the new scene onto the view; at the end it lies flat.
  expectNear(drawnBox(Transition::PageTurnBackward, 0.999f, {100, 100, 50, 50}), {100, 100, 50, 50});
}

}  // namespace
}  // namespace park
