/*
 * Replaces a red scene with a blue one through different transitions, stops each on the way and
 * reads six points of the screenshot as a short string. A second look at the end checks that the
 * new scene fills those points and that the director has finished the change.
 */
#include "engine/graphics/canvas.h"
#include "stage.h"

namespace park {
namespace {

class Plain : public Scene {
 public:
  explicit Plain(Color color) : Scene("Plain"), color_(color) {}

 private:
  void draw(const DrawContext& context) const override {
    context.canvas.fillRect(kView, context.toView, color_);
  }

  Color color_;
};

using Transitions = Stage;

/// The left, middle and right of the view's top, then of its bottom: 'o' old, 'n' new, '.' neither.
std::string sample(const Image& view) {
  std::string seen;
  for (const int y : {22, 458}) {
    for (const int x : {22, 380, 778}) {
      const Color pixel = view.at(x, y);
      // One channel must lead by more than 40, so an even mix of red and blue counts as neither,
      // just as black does.
      seen += pixel.r > pixel.b + 40 ? 'o' : pixel.b > pixel.r + 40 ? 'n' : '.';
    }
  }
  return seen;
}

TEST_F(Transitions, LookLikeTheirNamesOnTheWay) {
  // `moment` is in seconds of a transition that lasts one second; the moments are picked so that
  // the points tell the direction or shape of the movement.
  const struct {
    Transition transition;
    double moment;
    const char* seen;
  } cases[] = {
      {Transition::Fade, 0.5, "......"},
      {Transition::FadeDown, 0.5, "nnnooo"},
      {Transition::FadeTilesToTopRight, 0.35, "ooonoo"},
      {Transition::SplitColumns, 0.25, "o.o.o."},
      {Transition::SplitRows, 0.3, "..o..o"},
      {Transition::SlideInFromLeft, 0.1, "noonoo"},
      {Transition::MoveInFromRight, 0.1, "oonoon"},
      {Transition::FlipX, 0.35, ".o..o."},
      {Transition::PageTurnForward, 0.25, "ooooon"},
      {Transition::PageTurnBackward, 0.75, "nnnnno"},
      {Transition::RotoZoom, 0.25, "......"},
  };
  for (const auto& [transition, moment, seen] : cases) {
    SCOPED_TRACE(static_cast<int>(transition));
    // Each case needs a fresh red scene, since the one before it ended on blue.
    open(std::make_unique<Plain>(Color{255, 0, 0}));
    director().replaceScene(std::make_unique<Plain>(Color{0, 0, 255}), transition);
    wait(moment);
    EXPECT_EQ(sample(screenshot()), seen);
    wait(1 - moment);
    EXPECT_EQ(sample(screenshot()), "nnnnnn");
    EXPECT_FALSE(director().isChangingScene());
  }
}

}  // namespace
}  // namespace park
