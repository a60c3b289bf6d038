/*
 * Checks the running game first as a bare Runner on maps drawn in text, then as scenes played by
 * touch. The rules fixture is itself the listener handed to the game, and each of its tests calls
 * start before it ticks anything. The scene tests follow a course from the gate page to its result
 * and look at pictures, sounds and settings.
 */
#include "games/physics/runner/runner.h"

#include "games/physics/runner/runner_scene.h"
#include "grid_layer.h"
#include "physics_test.h"

namespace park {
namespace {

class RunnerRules : public testing::Test, public Runner::Listener {
 protected:
  // The first string is the top row. A dot has no entry in the legend and stands for an empty
  // cell. If the map is refused, game is left null, so a test with a valid map can tick at once
  // but others must look first.
  void start(const std::vector<std::string>& rows) {
    const std::map<char, int> legend{{'#', 3}, {'H', 5}, {'o', 6}, {'E', 10}, {'F', 12}};
    game = Runner::create({.layers = {gridLayer("roads", {40, 30}, rows, legend)}}, *this);
  }

  std::unique_ptr<Runner> game;
};

TEST_F(RunnerRules, ASecondJumpStartsOnlyAtTheTopOfTheFirst) {
  start({"H...............F", "#################"});
  runTicks(*game, 5);
  ASSERT_TRUE(game->jump());
  // The condition itself asks for the jump on each try, so it ends at the first tick on which a
  // second jump is accepted; the height at that moment shows where this was.
  ASSERT_TRUE(tickUntil(*game, [&] { return game->jump(); }));
  EXPECT_NEAR(game->positionOf(game->hero()).y, 30 + 35 + 123, 3);
}

TEST_F(RunnerRules, TwoCoinsInReachAreTakenOneATick) {
  start({"o.......", "Ho.....F", "########"});
  game->tick();
  // One coin lies above the hero and one beside him. Each is worth 100, so a sum of 200 here would
  // mean that both went in one tick.
  EXPECT_EQ(game->money(), 100);
  runTicks(*game, 5);
  EXPECT_EQ(game->money(), 200);
}

TEST_F(RunnerRules, LandingOnAnEnemyLoses) {
  start({"H......F", "........", "........", ".E......", "########"});
  runTicks(*game, 20);
  EXPECT_EQ(game->outcome(), Outcome::Lost);
  EXPECT_FALSE(game->jump());
}

TEST_F(RunnerRules, AHeroWhoFallsOutAsHePassesTheFlagHasLost) {
  start({"H.F"});
  // Setting the body down past the flag and below the ground gives a single tick both endings to
  // choose from.
  game->hero().SetTransform({10, -1}, 0);
  game->tick();
  EXPECT_EQ(game->outcome(), Outcome::Lost);
}

TEST_F(RunnerRules, AMapNeedsItsHeroAndFlag) {
  for (const char* row : {"H..", "..F"}) {
    start({row});
    EXPECT_EQ(game, nullptr) << row;
  }
}

using RunnerScene = PhysicsTest;

TEST_F(RunnerScene, CoursesOpenOneAfterAnother) {
  open(Game406GateSence::createScene(1));
  tapPicture("game406_gateicon_close");
  EXPECT_THAT(takeEffects(), ElementsAre("ef_wrong.mp3"));
  tapPicture("game406_gateicon_1");
  ASSERT_TRUE(awaitResult());
  EXPECT_TRUE(shows("game406_game_fail"));
  EXPECT_EQ(settings().getInt("finishGateId_game406"), 0);

  replay(406, 1);
  ASSERT_TRUE(awaitResult());
  goThrough("game406_btn_main");
  EXPECT_TRUE(shows("game406_gateicon_2"));
  // No lifting of the finger follows, so the button has to answer to the touch itself.
  down(placeOf("btn_fallback"));
  EXPECT_EQ(scene(), "GateSence");
}

TEST_F(RunnerScene, TheCameraStaysWhereTheHeroMetAnEnemy) {
  open(GameSence406::createScene(5));
  // Early enough to come down on the corner of the first cactus, off which the body slides.
  ASSERT_TRUE(waitUntil([&] { return world().ticks() >= 82; }, 10));
  tap(kViewCentre);
  ASSERT_TRUE(waitUntil([&] { return !world().isPlaying(); }, 2));
  const Vec2 camera = frame().position();
  ASSERT_TRUE(awaitResult());
  EXPECT_EQ(frame().position(), camera);
}

TEST_F(RunnerScene, TheLastCourseEndsWithTheTrophyAndNoNextButton) {
  replay(406, 6);
  ASSERT_TRUE(awaitResult());
  EXPECT_TRUE(shows("game406_game_finish"));
  EXPECT_FALSE(shows("game406_btn_start"));
  EXPECT_EQ(settings().getInt("itemId_game406"), 6);
  tapPicture("btn_fallback");
  EXPECT_EQ(scene(), "Game406GateSence");
}

}  // namespace
}  // namespace park
