#include "stage.h"

namespace park {
namespace {

using Timers = Stage;
using Actions = Stage;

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
    timer.stop();
    EXPECT_EQ(ticks, expected) << interval << " s over " << frameCount << " frames";
  }
}

TEST_F(Timers, DoNotCatchUpAfterTheBackground) {
  stage->schedule(0.1f, note("tick"));
  director().stopAnimation();
  wait(5);
  director().startAnimation();
  wait(0.1);
  EXPECT_THAT(log, ElementsAre("tick"));
}

TEST_F(Actions, FinishInTheOrderTheyStartedAndBeforeTimers) {
  Node* const first = stage->addGroup();
  Node* const second = stage->addGroup();
  stage->schedule(0.05f, note("timer"));
  second->run(after(0.05f, note("a")));
  first->run(after(0.04f, note("b")));
  second->run(after(0, note("at once")));
  frames(2);
  EXPECT_THAT(log, ElementsAre("at once", "a", "b", "timer"));
}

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
  node->run(sequence({delay(0.5f), call([&] { node->stopAllActions(); }), call(note("after the stop"))}));
  wait(2);
  EXPECT_EQ(node->position(), Vec2(50, 0));
  EXPECT_THAT(log, IsEmpty());
}

TEST_F(Actions, ACallbackMayRemoveItsOwnParent) {
  Node* const parent = stage->addGroup();
  Node* const child = parent->addGroup();
  child->run(sequence({call([&] { parent->removeFromParent(); }), call(note("went on"))}));
  child->schedule(kFrameSeconds, note("tick"));
  frames(3);
  EXPECT_THAT(log, IsEmpty());
  EXPECT_THAT(stage->children(), IsEmpty());
}

TEST_F(Actions, AnAnimationShowsEachFrameForItsTime) {
  Sprite* const sprite = stage->addSprite("ball.png", {});
  sprite->run(animate(numberedFrames("star_ani", 3), 0.1f));
  for (const char* expected : {"star_ani1.png", "star_ani2.png", "star_ani3.png", "star_ani3.png"}) {
    frames(2);
    EXPECT_EQ(sprite->picture(), expected);
    frames(2);
  }
}

}  // namespace
}  // namespace park
