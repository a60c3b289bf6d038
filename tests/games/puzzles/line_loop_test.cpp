/*
 * Tests the line loop puzzle on two levels. The rule tests call LineLoop directly with made-up
 * points and obstacles, while the play tests drag between the moving points of the real scene and
 * read back its pictures, effects and drawn lines. Touch tests depend on timing: a finger goes
 * down or up only once a point of the right kind has arrived under it. The recorded solutions give
 * the places for that, in loop order.
 */
#include <array>

#include "engine/scene/director.h"
#include "games/puzzles/line_loop/line_loop_scene.h"
#include "support/game_test.h"

namespace park {
namespace {

/// For each gate, the places in the view at which to catch its points, in the order of a loop.
// clang-format off
const std::array<std::vector<Vec2>, kLineLoopGates> kSolutions{{
    {{560, 110}, {560, 280}, {260, 280}, {260, 110}},
    {{328, 300}, {507, 300}, {693, 171}, {507, 35}, {328, 35}, {152, 171}},
    {{434, 130}, {210, 47}, {210, 300}, {434, 216}, {670, 300}, {662, 47}},
    {{590, 140}, {690, 40}, {160, 40}, {260, 310}, {260, 140}, {370, 310}, {370, 140}, {480, 310},
     {480, 140}, {590, 310}},
    {{140, 184}, {264, 39}, {724, 51}, {607, 167}, {722, 327}, {225, 322}, {460, 291}, {389, 136}},
    {{691, 185}, {619, 298}, {352, 185}, {432, 336}, {243, 298}, {179, 185}, {243, 78}, {519, 185},
     {432, 30}, {625, 71}},
    {{596, 42}, {321, 119}, {533, 102}, {171, 234}, {392, 224}, {441, 327}, {643, 256}, {694, 128}},
    {{434, 99}, {137, 35}, {730, 35}, {595, 161}, {434, 221}, {579, 266}, {434, 289}, {284, 266},
     {434, 160}, {289, 161}},
    {{348, 141}, {275, 55}, {604, 216}, {589, 55}, {646, 277}, {745, 55}, {745, 325}, {406, 349},
     {138, 329}, {138, 55}},
    {{620, 81}, {131, 161}, {457, 226}, {174, 209}, {540, 297}, {241, 336}, {631, 298}, {564, 127}},
    {{498, 152}, {367, 234}, {617, 41}, {367, 152}, {271, 41}, {158, 315}, {504, 234}, {435, 359},
     {715, 236}, {562, 108}},
    {{611, 126}, {234, 247}, {611, 184}, {332, 268}, {611, 248}, {611, 335}, {698, 34}, {234, 126},
     {601, 79}, {234, 187}},
    {{225, 124}, {298, 202}, {518, 60}, {613, 124}, {721, 330}, {327, 354}, {615, 259}, {217, 294},
     {513, 283}, {114, 354}},
    {{386, 328}, {448, 293}, {600, 289}, {632, 222}, {738, 343}, {738, 53}, {447, 104}, {478, 52},
     {255, 153}, {480, 153}, {408, 187}, {555, 213}, {331, 239}, {175, 152}},
    {{131, 252}, {131, 142}, {168, 41}, {300, 107}, {682, 44}, {731, 143}, {731, 247}, {680, 352},
     {562, 336}, {457, 107}, {509, 285}, {304, 169}, {287, 285}, {175, 355}},
    {{710, 290}, {567, 238}, {473, 194}, {431, 327}, {213, 71}, {395, 255}, {400, 148}, {422, 290},
     {488, 108}, {710, 105}},
    {{167, 356}, {666, 360}, {366, 267}, {466, 254}, {666, 203}, {666, 68}, {328, 105}, {420, 20},
     {167, 86}, {170, 196}, {523, 348}, {301, 348}},
    {{242, 43}, {606, 49}, {672, 88}, {740, 282}, {667, 336}, {615, 242}, {584, 180}, {421, 306},
     {342, 336}, {428, 91}, {276, 180}, {257, 240}, {99, 280}, {185, 94}},
    {{288, 175}, {724, 356}, {682, 322}, {702, 126}, {274, 107}, {524, 110}, {218, 93}, {645, 100},
     {163, 63}, {293, 229}, {317, 289}, {491, 348}},
    {{627, 105}, {279, 239}, {360, 150}, {279, 190}, {227, 102}, {160, 49}, {201, 150}, {121, 190},
     {347, 284}, {372, 336}, {432, 190}, {627, 274}, {709, 45}, {550, 222}},
    {{525, 157}, {527, 242}, {699, 315}, {575, 277}, {588, 353}, {486, 195}, {128, 353}, {173, 234},
     {294, 265}, {173, 82}, {296, 217}, {294, 129}, {386, 195}, {291, 82}, {356, 41}, {645, 41},
     {571, 125}, {699, 102}},
    {{304, 88}, {234, 121}, {119, 53}, {187, 209}, {122, 325}, {357, 114}, {410, 226}, {494, 342},
     {462, 282}, {462, 121}, {701, 328}, {628, 242}, {701, 57}, {602, 125}, {527, 106}, {520, 50}},
    {{303, 272}, {81, 310}, {380, 200}, {118, 43}, {432, 130}, {220, 38}, {428, 63}, {618, 26},
     {565, 132}, {745, 45}, {503, 207}, {709, 309}, {306, 136}, {747, 358}, {560, 278}, {244, 365}},
    {{436, 359}, {199, 320}, {132, 306}, {128, 162}, {316, 274}, {435, 36}, {360, 315}, {474, 116},
     {430, 221}, {513, 76}, {738, 117}, {513, 156}, {551, 277}, {671, 316}, {501, 312}, {733, 335}},
}};
// clang-format on

constexpr Vec2 kTopLeft{260, 280};
// In gate 1 the points at the top right and bottom left are of kind 2, the other two of kind 1, as
// the order of its solution shows.
constexpr Vec2 kTopRight{560, 280};
constexpr Vec2 kBottomRight{560, 110};
constexpr Vec2 kBottomLeft{260, 110};

// The kinds alternate, so joining neighbouring indices always links two different kinds, and a
// refusal in these tests must come from something else.
LineLoop loopOfSix(std::vector<Game1Line> obstacles = {}) {
  using enum PointKind;
  return {{First, Second, First, Second, First, Second}, std::move(obstacles)};
}

TEST(LineLoopRules, NoSlantedLineSlipsThroughALevelOrUprightObstacle) {
  for (int step = 0; step < 200; ++step) {
    // Fractional shifts, up to 73.63, make the lines meet the obstacles at uneven places. At shift
    // 0 the first line reaches height 193 near x 185.5, well inside the obstacle's 85 to 300.
    const float shift = 0.37f * step;
    EXPECT_EQ(loopOfSix({{{85, 193}, {300, 193}}}).join(0, 1, {{110 + shift, 107.3f}, {271, 290 + shift}}),
              LineRefusal::Crosses);
    EXPECT_EQ(loopOfSix({{{415, 123}, {415, 226}}}).join(0, 1, {{301.7f, 130 + shift}, {523 + shift, 200}}),
              LineRefusal::Crosses);
  }
}

TEST(LineLoopRules, TheEndOfALineMayBeGrazedButNotTheEndOfAnObstacle) {
  const Game1Line level{{100, 100}, {200, 100}};
  // Each call gets a fresh loop, so one probe cannot influence the next. The probe starts at point
  // 1, where the level line ended.
  const auto afterLevelLine = [&](const Game1Line& line) {
    LineLoop loop = loopOfSix();
    loop.join(0, 1, level);
    return loop.join(1, 2, line);
  };
  const auto uprightAt = [](float x) { return Game1Line{{x, 50}, {x, 150}}; };

  // The level line spans x 100 to 200. An upright one pixel inside its end is let through, one and
  // a half pixels inside is refused.
  EXPECT_EQ(afterLevelLine(uprightAt(101)), std::nullopt);
  EXPECT_EQ(afterLevelLine(uprightAt(101.5f)), LineRefusal::Crosses);
  // Given as an obstacle, the same segment blocks already at its very end, x 100, and lets a line
  // pass only beyond it, at 99.5.
  EXPECT_EQ(loopOfSix({level}).join(0, 1, uprightAt(100)), LineRefusal::Crosses);
  EXPECT_EQ(loopOfSix({level}).join(0, 1, uprightAt(99.5f)), std::nullopt);
  // A line that covers the obstacle lengthwise runs parallel to it and does not count as crossing.
  EXPECT_EQ(loopOfSix({level}).join(0, 1, {{50, 100}, {250, 100}}), std::nullopt);
}

TEST(LineLoopRules, APointEndsOnlyOneLine) {
  // Lines along one straight never cross.
  const Game1Line line{{0, 0}, {10, 0}};
  LineLoop loop = loopOfSix();
  loop.join(0, 1, line);
  loop.join(1, 2, line);
  // Point 1 already ended the line from 0, and it is of the second kind, hence this reason.
  EXPECT_EQ(loop.join(2, 1, line), LineRefusal::SecondKindPointUsed);
  loop.join(2, 3, line);
  // Point 2 ended the line from 1 and is of the first kind. That a line has also started there is
  // not what is refused.
  EXPECT_EQ(loop.join(3, 2, line), LineRefusal::FirstKindPointUsed);
}

// Drives the real scene, where points may move, so touches must be timed by looking at the
// pictures rather than by fixed waits.
class LineLoopPlay : public GameTest {
 protected:
  // Gate 1 opens with a hint that must be tapped away before the points take touches. The effects
  // so far are dropped, so that a test sees only those it causes.
  void openGate(int gate) {
    open(GameSence1::createScene(gate));
    if (gate == 1) tapPicture("game1_msg_tishi");
    takeEffects();
  }

  /// Waits until the point that a finger at `place` would get is of the given kind, and right under it.
  bool waitForPoint(Vec2 place, int kind) {
    // Takes the first point whose box holds the place and then checks that one alone. If another
    // point lies there first, the answer is no, even when a point of the wanted kind is under it.
    const auto isThere = [&] {
      const auto points = pictures("game1_power_");
      const auto hit =
          std::ranges::find_if(points, [&](const ShownNode& point) { return point.box.contains(place); });
      return hit != points.end() && hit->picture == concat("game1_power_", kind, ".png") &&
             (hit->box.centre() - place).length() < 4;
    };
    return waitUntil(isThere, 60);
  }

  // Counts the lines of the scene's first DrawNode child, including one still being dragged;
  // without such a child the count is zero.
  std::size_t linesShown() const {
    for (const auto& child : director().scene()->children()) {
      if (const auto* drawing = dynamic_cast<const DrawNode*>(child.get())) return drawing->lines().size();
    }
    return 0;
  }
};

TEST_F(LineLoopPlay, EveryGateIsSolvedByTouchInTime) {
  for (int gate = 1; gate <= kLineLoopGates; ++gate) {
    SCOPED_TRACE(gate);
    openGate(gate);
    const std::vector<Vec2>& stops = kSolutions[gate - 1];
    for (std::size_t i = 0; i < stops.size(); ++i) {
      // The last stop wraps round to the first: with four stops, i = 3 draws from stop 3 back to
      // stop 0 and closes the loop. This needs an even number of stops, since the kinds alternate.
      const Vec2 end = stops[(i + 1) % stops.size()];
      ASSERT_TRUE(waitForPoint(stops[i], i % 2 == 0 ? 1 : 2)) << stops[i];
      // The finger stays down while the target point travels to its place, so the start and end
      // points need not be in position at the same moment.
      down(stops[i]);
      ASSERT_TRUE(waitForPoint(end, i % 2 == 0 ? 2 : 1)) << end;
      up(end);
    }
    wait(1);
    ASSERT_TRUE(shows(gate == kLineLoopGates ? "resultbg_finish" : "resultbg_success"));
  }
}

TEST_F(LineLoopPlay, ARefusedLineSaysWhy) {
  openGate(1);
  // Both ends are of kind 1. The next drag ends where there is no point, and the one from top
  // right to bottom left joins two of kind 2, so each gets its own message.
  drag(kTopLeft, kBottomRight);
  EXPECT_TRUE(shows("game1_cannot1"));
  drag(kTopLeft, kViewCentre);
  EXPECT_TRUE(shows("game1_cannot6"));
  drag(kTopLeft, kTopRight);
  drag(kTopRight, kBottomLeft);
  EXPECT_TRUE(shows("game1_cannot3"));
  wait(1.5);
  EXPECT_FALSE(shows("game1_cannot"));
  // Only the line from top left to top right was accepted; the refused ones leave nothing drawn.
  EXPECT_EQ(linesShown(), 1u);

  openGate(16);
  // These two points differ in kind, so the message cannot be one of those for equal kinds.
  ASSERT_TRUE(waitForPoint({110, 108}, 1));
  down({110, 108});
  ASSERT_TRUE(waitForPoint({110, 290}, 2));
  up({110, 290});
  EXPECT_TRUE(shows("game1_cannot5"));
}

TEST_F(LineLoopPlay, ALoopClosedTooEarlyLeavesOnlyRetry) {
  openGate(1);
  drag(kTopLeft, kTopRight);
  // Going straight back closes a loop of two lines while the other two points are still unused.
  // From then on each tap on a point only sounds the refusal.
  drag(kTopRight, kTopLeft);
  takeEffects();
  for (const Vec2 point : {kTopLeft, kTopRight, kBottomRight, kBottomLeft}) tap(point);
  EXPECT_EQ(takeEffects(), std::vector<std::string>(4, "ef_cannot.mp3"));
  tapPicture("btn_retry");
  EXPECT_TRUE(shows("game1_msg_tishi"));
}

TEST_F(LineLoopPlay, ARefusedStartPointStaysFrozen) {
  openGate(7);
  wait(2);
  const Node* const mover = pictures("game1_power_").at(6).node;
  const Vec2 caughtAt = mover->position();
  // The point starts at x 636 and moves left at 90 pixels a second, so two seconds bring it to
  // 456. This proves that it was moving before it was caught.
  EXPECT_NEAR(caughtAt.x, 636 - 2 * 90, 0.1);
  drag(caughtAt, {20, 20});
  wait(1);
  EXPECT_EQ(mover->position(), caughtAt);
}

TEST_F(LineLoopPlay, TheFailPanelClosesADragThatIsStillHeld) {
  openGate(1);
  // The finger goes down shortly before the time runs out, so the panel comes up in the middle of
  // the drag.
  wait(299);
  down(kTopLeft);
  move(kTopRight);
  EXPECT_EQ(linesShown(), 1u);
  wait(3);
  ASSERT_TRUE(shows("resultbg_fail"));
  EXPECT_EQ(linesShown(), 0u);
  takeEffects();
  // The drag ended with the panel, so lifting the finger must neither draw a line nor sound a
  // refusal.
  up(kTopRight);
  EXPECT_THAT(takeEffects(), IsEmpty());

  // The place is tapped whether or not the button can still be reached; the panel has to stay.
  tap(placeOf("btn_retry"));
  settle();
  EXPECT_TRUE(shows("resultbg_fail"));
  back();
  settle();
  EXPECT_EQ(scene(), "Game1GateSence");
}

TEST_F(LineLoopPlay, BeforeItsHintIsTappedGate1TakesOnlyTheTopButtons) {
  open(GameSence1::createScene(1));
  tap({20, 20});
  wait(3);
  EXPECT_THAT(takeEffects(), IsEmpty());
  // A full bar after three seconds shows that the clock has not started. The cast to a reference
  // throws if the picture belongs to another type of node.
  EXPECT_EQ(dynamic_cast<const ProgressBar&>(*pictures("progess.png").at(0).node).percentage(), 100);

  goThrough("btn_retry");
  EXPECT_EQ(scene(), "GameSence1");
  EXPECT_TRUE(shows("game1_msg_tishi"));
  goThrough("btn_fallback");
  EXPECT_EQ(scene(), "Game1GateSence");
}

}  // namespace
}  // namespace park
