/*
 * Checks how timers, actions and frame animations share the stage's clock, which the tests advance
 * by whole frames or by seconds. Callbacks write to the stage's log, so the order of its entries
 * shows what ran first and what was cancelled. The last test draws into a recording canvas to
 * compare the picture shown with the one announced as next.
 */
#include <tuple>

#include "engine/graphics/canvas.h"
#include "engine/graphics/texture_cache.h"
#include "stage.h"

namespace park {
namespace {

using Timers = Stage;
using Actions = Stage;

// A frame lasts 0.025 s, so 40 frames make 1 s and hold 33 intervals of 0.03 s. A timer that
// dropped its remainder would need two frames for each tick and reach just 20. The 4000 frames
// show that rounding errors do not add up to a lost tick.
TEST_F(Timers, FireAfterOneIntervalAndCarryTheirRemainder) {
  const struct {
    float interval;
    int frames;
    int ticks;
  } cases[] = {{0.03f, 40, 33}, {0.1f, 3, 0}, {0.1f, 4, 1}, {0.1f, 4000, 1000}, {0.025f, 40, 40}, {1, 39, 0}};
  for (const auto& [interval, frameCount, expected] : cases) {
    int ticks = 0;
    const TaskHandle timer = stage->schedule(interval, [&] { ++ticks; });
    frames(frameCount);
    // The callback holds a reference to this pass's `ticks`, so the timer must end before the
    // variable does.
    timer.stop();
    EXPECT_EQ(ticks, expected) << interval << " s over " << frameCount << " frames";
  }
}

TEST_F(Timers, DoNotCatchUpAfterTheBackground) {
  stage->schedule(0.1f, note("tick"));
  director().stopAnimation();
  // Catching up on these 5 s would log about fifty ticks instead of one.
  wait(5);
  director().startAnimation();
  wait(0.1);
  EXPECT_THAT(log, ElementsAre("tick"));
}

TEST_F(Actions, FinishInTheOrderTheyStartedAndBeforeTimers) {
  Node* const first = stage->addGroup();
  Node* const second = stage->addGroup();
  stage->schedule(0.05f, note("timer"));
  // Both 0.05 s and 0.04 s run out on the second frame. "a" comes first because it was started
  // first, although its node was added later; the timer is last although it was set before either.
  second->run(after(0.05f, note("a")));
  first->run(after(0.04f, note("b")));
  second->run(after(0, note("at once")));
  frames(2);
  EXPECT_THAT(log, ElementsAre("at once", "a", "b", "timer"));
}

// Positions, scales and angles are compared exactly, so an action has to land on its end value and
// not on a sum of rounded steps.
TEST_F(Actions, EndExactlyWhereTheyShould) {
  const struct {
    const char* name;
    Action action;
    Vec2 position;
  } cases[] = {
      {"rotations", sequence({rotateBy(0.3f, 180), rotateBy(0.3f, -180)}), {10, 20}},
      {"pulses", sequence(std::vector<Action>(50, thereAndBack(scaleBy(0.07f, 1.1f)))), {10, 20}},
      {"blink", blink(0.33f, 3), {10, 20}},
      {"flash", thereAndBack(fadeOut(0.05f)), {10, 20}},
      {"jump", jumpTo(1, {15, 20}, 50, 2), {15, 20}},
      {"eased", easeExponentialOut(moveTo(0.7f, {0.1f, 333.3f})), {0.1f, 333.3f}},
      {"spline", cardinalSpline(1, {{0, 0}, {50, 70}, {9, 9}}), {9, 9}},
      {"two moves", spawn({moveBy(0.1f, {8, 0}), moveBy(0.2f, {0, 16})}), {18, 36}},
      {"no frames", animate({}, 0.1f), {10, 20}},
  };
  for (const auto& [name, action, position] : cases) {
    SCOPED_TRACE(name);
    Node* const node = stage->add(std::make_unique<Node>(), {10, 20}, {.scale = 0.7f});
    const TaskHandle running = node->run(action);
    // Fifty pulses of 0.07 s out and 0.07 s back take 7 s, the longest of the cases.
    wait(8);
    EXPECT_FALSE(running.isRunning());
    EXPECT_EQ(node->position(), position);
    EXPECT_EQ(node->scale(), Scale(0.7f));
    EXPECT_EQ(node->rotation(), 0);
    EXPECT_EQ(node->opacity(), 1);
    EXPECT_TRUE(node->isVisible());
  }
}

TEST_F(Actions, StoppingLeavesTheNodeAndCancelsCallbacks) {
  Node* const node = stage->addGroup();
  node->run(sequence({moveTo(1, {100, 0}), call(note("arrived"))}));
  // The stop comes from inside a running sequence, which must then not go on to its own next step.
  // By then the move has done 20 of its 40 frames, so x is 50; it started first and has already
  // taken its step in that frame.
  node->run(sequence({delay(0.5f), call([&] { node->stopAllActions(); }), call(note("after the stop"))}));
  wait(2);
  EXPECT_EQ(node->position(), Vec2(50, 0));
  EXPECT_THAT(log, IsEmpty());
}

TEST_F(Actions, ACallbackMayRemoveItsOwnParent) {
  Node* const parent = stage->addGroup();
  Node* const child = parent->addGroup();
  // The callback destroys the node whose sequence is being run, along with that node's timer. The
  // timer would be due in the very same frame, after the actions, and must not fire either.
  child->run(sequence({call([&] { parent->removeFromParent(); }), call(note("went on"))}));
  child->schedule(kFrameSeconds, note("tick"));
  frames(3);
  EXPECT_THAT(log, IsEmpty());
  EXPECT_THAT(stage->children(), IsEmpty());
}

TEST_F(Actions, AnAnimationShowsEachFrameForItsTime) {
  Sprite* const sprite = stage->addSprite("ball.png", {});
  sprite->run(animate(numberedFrames("star_ani", 3), 0.1f));
  // At 0.1 s a picture lasts four frames, so each check falls in the middle of its time. The
  // fourth check shows that the last picture stays once the animation is over.
  for (const char* expected : {"star_ani1.png", "star_ani2.png", "star_ani3.png", "star_ani3.png"}) {
    frames(2);
    EXPECT_EQ(sprite->picture(), expected);
    frames(2);
  }
}

TEST_F(Actions, AnAnimationAnnouncesItsNextFrameWhereItDrawsThisOne) {
  // Records what a frame draws, and what it says it will draw next.
  struct Recorder : Canvas {
    float density() const override { return 1; }
    void drawTexture(const Texture& texture, const Rect& source, const Transform& toView, Color) override {
      drawn.emplace_back(texture.name(), source, toView);
    }
    void prepareTexture(const Texture& texture, const Rect& source, const Transform& toView, Color) override {
      coming.emplace_back(texture.name(), source, toView);
    }
    void fillTriangles(std::span<const Vertex>) override {}
    // Runs the drawing inside, so that sprites under a clip or a warp are recorded too.
    void clipped(const Rect&, const std::function<void()>& draw) override { draw(); }
    void warped(std::span<const Vertex>, const std::function<void()>& draw) override { draw(); }
    std::vector<std::tuple<std::string, Rect, Transform>> drawn;
    std::vector<std::tuple<std::string, Rect, Transform>> coming;
  };
  Sprite* const sprite = stage->addSprite("ball.png", {300, 200}, {.scale = 1.5f});
  sprite->run(animate(numberedFrames("star_ani", 3), 0.1f));
  // The empty name stands for the last picture, after which nothing is to be announced.
  for (const char* next : {"star_ani2.png", "star_ani3.png", ""}) {
    frames(2);
    // Keeps the result from depending on how far decoding has got when the frame is drawn.
    textures().awaitDecoding();
    Recorder canvas;
    director().draw(canvas);
    ASSERT_EQ(canvas.drawn.size(), 1u);
    if (*next == 0) {
      EXPECT_THAT(canvas.coming, IsEmpty());
      continue;
    }
    ASSERT_EQ(canvas.coming.size(), 1u);
    EXPECT_EQ(std::get<0>(canvas.coming[0]), next);
    // The same source and the same place mean that what was prepared can be used unchanged when
    // the picture's turn comes.
    EXPECT_EQ(std::get<1>(canvas.coming[0]), std::get<1>(canvas.drawn[0]));
    const Transform& place = std::get<2>(canvas.coming[0]);
    const Transform& drawnAt = std::get<2>(canvas.drawn[0]);
    EXPECT_TRUE(place.xAxis == drawnAt.xAxis && place.yAxis == drawnAt.yAxis &&
                place.origin == drawnAt.origin);
    frames(2);
  }
  // A picture set by hand has no successor, so nothing may be announced for it.
  sprite->setPicture("ball.png");
  Recorder canvas;
  director().draw(canvas);
  EXPECT_THAT(canvas.coming, IsEmpty());
}

}  // namespace
}  // namespace park
