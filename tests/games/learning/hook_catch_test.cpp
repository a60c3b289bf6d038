/*
 * Plays the fishing game by watching the swinging hook and tapping when its line points at a
 * creature. Catches are followed through labels and sounds, from the shot to the hook's return.
 * The later tests use the last gate, where every creature is needed and the clock decides how a
 * shot or a round ends.
 */
#include <cmath>

#include "games/learning/hook_catch/hook_catch_scene.h"
#include "support/game_test.h"

namespace park {
namespace {

class HookCatch : public GameTest {
 protected:
  const Node& hook() const { return *pictures("game303_gouzi").at(0).node; }

  std::vector<Vec2> creatures() const {
    std::vector<Vec2> places;
    for (int kind = 1; kind <= 8; ++kind) {
      for (const ShownNode& shown : pictures(concat("game303_", kind, ".png")))
        places.push_back(shown.box.centre());
    }
    return places;
  }

  bool isAimedAtCreature() const {
    // Undoing the hook's rotation about its own position makes x the sideways distance from the
    // rope's line. A creature 15 to the side counts at any depth, one 25 to the side does not.
    const Transform toRope = Transform::rotation(-hook().rotation());
    return std::ranges::any_of(
        creatures(), [&](Vec2 place) { return std::abs(toRope.apply(place - hook().position()).x) < 20; });
  }
};

TEST_F(HookCatch, TheHookSwingsFromSideToSideAndAMissComesBackEmpty) {
  open(GameSence303::createScene(1));
  EXPECT_LT(hook().position().x, 335);
  // The shot goes out from the far end of the swing, where it flies past the right edge and meets
  // nothing. Seeing -79 afterwards means that the hook is back and swinging again.
  ASSERT_TRUE(waitUntil([this] { return hook().rotation() == -80; }, 5.5));
  EXPECT_GT(hook().position().x, 465);

  tap(kViewCentre);
  tap(kViewCentre);
  EXPECT_TRUE(waitUntil([this] { return hook().position().x > 800; }, 2));
  EXPECT_TRUE(waitUntil([this] { return hook().rotation() == -79; }, 2.2));
  EXPECT_THAT(takeEffects(), ElementsAre("ef_fire.mp3"));
  EXPECT_THAT(labels(), Contains("0 / 10"));
}

TEST_F(HookCatch, ACatchIsNamedAtOnceAndCountsWhenItArrives) {
  open(GameSence303::createScene(1));
  ASSERT_TRUE(waitUntil([this] { return isAimedAtCreature(); }, 6));
  tap(kViewCentre);
  ASSERT_TRUE(waitUntil([this] { return labels().at(1) == "1 / 10"; }, 7));
  // The name sounds on contact and the point later, once the hook is home.
  EXPECT_THAT(takeEffects(),
              ElementsAre("ef_fire.mp3", testing::MatchesRegex("game303_[1-8].mp3"), "ef_point_add.mp3"));
  EXPECT_EQ(creatures().size(), 14);
}

TEST_F(HookCatch, TheLastGateAsksForEveryCreature) {
  open(GameSence303::createScene(5));
  const auto fishUntilOver = [this] {
    // Polled until a result shows; taps made while the hook is out have no effect. The name
    // checked next is a common beginning of the result pictures, so a lost round ends the wait
    // too.
    if (isAimedAtCreature()) tap({20, 300});
    return shows("resultbg_");
  };
  ASSERT_TRUE(waitUntil(fishUntilOver, 71));
  EXPECT_TRUE(shows("resultbg_finish"));
  EXPECT_THAT(creatures(), IsEmpty());
  EXPECT_EQ(settings().getInt("finishGateId_game303"), 5);
}

TEST_F(HookCatch, TheHookStopsWhereItIsWhenTheTimeIsUp) {
  open(GameSence303::createScene(5));
  wait(69.8);
  EXPECT_EQ(takeEffects(), std::vector<std::string>(10, "ef_clock.mp3"));
  // Fired with about 0.2 s left, so the time runs out while the hook is on its way.
  tap(kViewCentre);
  wait(0.3);
  const Vec2 stoppedAt = hook().position();
  wait(1);
  EXPECT_EQ(hook().position(), stoppedAt);
  EXPECT_THAT(takeEffects(), Not(Contains("ef_clock.mp3")));
  goThrough("btn_retry");
  EXPECT_THAT(labels(), Contains("0 / 15"));
  EXPECT_FALSE(shows("resultbg"));
}

}  // namespace
}  // namespace park
