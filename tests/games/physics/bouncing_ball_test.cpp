/*
 * Checks the bouncing-ball game on two levels. The rule tests build a tiny course from rows of
 * symbols, advance it tick by tick with no scene around it, and read its outcome, its positions
 * and the bounces it reports to the fixture. build() has to come before run(), which uses the
 * course unchecked, and it leaves the course null when the map is refused. The scene tests send
 * touches through the shared physics fixture and look at pictures, sounds and stored progress.
 */
#include "games/physics/bouncing_ball/ball_course.h"
#include "games/physics/bouncing_ball/bouncing_ball_scene.h"
#include "physics_test.h"

namespace park {
namespace {

/// A course from rows of the symbols that the level sources use.
class BallRules : public testing::Test, protected BallCourse::Listener {
 protected:
  void build(const std::vector<std::string>& rows, const std::vector<MapObject>& objects = {}) {
    // A symbol's index is its tile id: '#' becomes 4 and 'o' 10. find() returns the first match,
    // so '.' is the empty tile 0 and the other dots merely fill ids 1 to 3.
    constexpr std::string_view kSymbolsByTile = "....#BJ*^%o<>F";
    TileLayer blocks{"blocks", static_cast<int>(rows[0].size()), static_cast<int>(rows.size()), {32, 32}};
    for (const std::string& row : rows) {
      for (const char symbol : row) blocks.gids.push_back(static_cast<int>(kSymbolsByTile.find(symbol)));
    }
    course = BallCourse::create({.layers = {blocks}, .objectGroups = {{"objs", objects}}}, *this);
  }

  /// Returns the greatest height that the ball reached.
  float run(int ticks) {
    float highest = 0;
    for (int i = 0; i < ticks; ++i) {
      course->tick();
      highest = std::max(highest, course->heroPosition().y);
    }
    return highest;
  }

  void bounced(BallCourse::Kind) override { ++bounces; }

  std::unique_ptr<BallCourse> course;
  int bounces = 0;
};

TEST_F(BallRules, AJumpPadThrowsTheBallHigherThanARoad) {
  // The lower row is 32 high and the centre of a resting ball lies 8 above it. Subtracting this
  // leaves the height of the bounce alone.
  constexpr float kRestingHeight = 40;
  build({"o.*", "#.."});
  EXPECT_NEAR(run(100) - kRestingHeight, 48, 3);
  build({"o.*", "J.."});
  EXPECT_NEAR(run(100) - kRestingHeight, 116, 3);
}

TEST_F(BallRules, ABoxBearsOneBounce) {
  build({"o.*", "B.."});
  run(100);
  EXPECT_EQ(bounces, 1);
  EXPECT_EQ(course->outcome(), Outcome::Lost);
}

TEST_F(BallRules, ThornsAndFireKillAndALaterStarDoesNotWin) {
  for (const char* hazard : {"^...", "F..."}) {
    build({"o...", hazard, ".*..", "####"});
    run(20);
    EXPECT_EQ(course->outcome(), Outcome::Lost) << hazard;
    // The star lies in the next column, below the hazard, so the push sends the ball its way after
    // the loss.
    course->push(Side::Right);
    run(40);
    EXPECT_EQ(course->outcome(), Outcome::Lost) << hazard;
  }
}

TEST_F(BallRules, AnArrowFliesLevelUntilTheFingerIsLifted) {
  build({"o........*", ">.........", "..........", "##########"});
  run(30);
  const Vec2 flying = course->heroPosition();
  EXPECT_GT(flying.x, 100);
  // The middle of the arrow's row: two rows of 32 beneath it and half a tile.
  EXPECT_FLOAT_EQ(flying.y, 80);

  course->release();
  run(10);
  EXPECT_FLOAT_EQ(course->heroPosition().x, flying.x);
  EXPECT_LT(course->heroPosition().y, 70);
}

TEST_F(BallRules, ASleepingBallThatIsPushedOffALedgeFalls) {
  build({"o......*", "#.......", "........"});
  run(5);
  // Box2D does not move a sleeping body, so push() has to wake the ball or it would stay on its
  // road.
  course->hero().SetAwake(false);
  course->push(Side::Right);
  run(60);
  EXPECT_EQ(course->outcome(), Outcome::Lost);
}

TEST_F(BallRules, AMovingRoadTravelsItsRangePausesAndReturns) {
  build({"o.*", "#.."}, {{"move_road1", 10, {200, 0, 64, 32}}, {"other", 10, {400, 0, 64, 32}}});
  ASSERT_EQ(course->movingRoads().size(), 1u);
  const b2Body& road = *course->movingRoads()[0].body;
  // The road's centre starts at 200 + 32 = 232. Ten ticks of one pixel bring it to 242, one tick
  // is the pause, ten lead back to 232, and of the last two one is a pause and one a step to 233.
  for (const auto& [ticks, x] : {std::pair{10, 242}, {1, 242}, {10, 232}, {2, 233}}) {
    run(ticks);
    EXPECT_FLOAT_EQ(course->positionOf(road).x, x);
  }
}

TEST_F(BallRules, AMapWithoutItsBlocksBallOrStarIsRefused) {
  EXPECT_FALSE(BallCourse::create({}, *this));
  for (const char* row : {"..*", "o.."}) {
    build({row, "###"});
    EXPECT_FALSE(course) << row;
  }
}

using BouncingBall = PhysicsTest;

TEST_F(BouncingBall, TheFirstTouchRemovesTheHintAndTheMiddleCountsAsLeft) {
  open(GameSence101::createScene(1));
  EXPECT_TRUE(shows("game101_msg_tishi"));
  const float start = boxOf("game101_hero").x;
  down(kViewCentre);
  wait(0.3);
  EXPECT_FALSE(shows("game101_msg_tishi"));
  EXPECT_NEAR(boxOf("game101_hero").x, start - 20, 2);
}

TEST_F(BouncingBall, AWinOpensTheNextGateWhichLeadsBackToItsOwnPage) {
  replay(101, 21);
  ASSERT_TRUE(awaitResult());
  EXPECT_EQ(settings().getInt("finishGateId_game101"), 21);
  goThrough("btn_start");
  EXPECT_THAT(labels(), ElementsAre("22"));

  goBack();
  EXPECT_EQ(scene(), "Game101GateSence");
  EXPECT_THAT(labels(), ElementsAre("22"));
}

TEST_F(BouncingBall, LeavingTheViewLosesTheGate) {
  open(GameSence101::createScene(8));
  down({100, 200});
  ASSERT_TRUE(awaitResult());
  EXPECT_TRUE(shows("resultbg_fail"));
  EXPECT_FALSE(shows("game101_hero"));
  EXPECT_THAT(takeEffects(), Contains("ef_dead.mp3").Times(1));
  EXPECT_EQ(settings().getInt("finishGateId_game101"), 0);
}

}  // namespace
}  // namespace park
