// Every gate of every physics game can be won by touch. `park-solve` finds a new script for a changed map.

#include "engine/core/strings.h"
#include "physics_test.h"

namespace park {
namespace {

struct Gate {
  int family;
  int number;
};

// The second number of each pair is the count of gates in that family, numbered from 1, which
// makes 121 test cases in all.
std::vector<Gate> allGates() {
  const std::pair<int, int> gatesOfFamilies[]{
      {101, 63}, {102, 18}, {103, 12}, {104, 12}, {406, 6}, {410, 10},
  };
  std::vector<Gate> gates;
  for (const auto& [family, count] : gatesOfFamilies) {
    for (int number = 1; number <= count; ++number) gates.push_back({family, number});
  }
  return gates;
}

class Replay : public PhysicsTest, public testing::WithParamInterface<Gate> {};

TEST_P(Replay, DoingNothingIsSafeAtFirstAndNeverWinsButTheScriptDoes) {
  const auto [family, number] = GetParam();
  openGate(family, number);
  wait(2);
  EXPECT_TRUE(world().isPlaying());
  EXPECT_THAT(takeEffects(), Not(Contains("ef_hurt.mp3")));
  wait(10);
  // After twelve idle seconds the game may be lost or still going on; just a win is ruled out.
  EXPECT_NE(world().outcome(), Outcome::Won);

  // The idle run has moved the world on, so the script needs a fresh start.
  restart();
  replay(family, number);
  ASSERT_TRUE(awaitResult());
  EXPECT_EQ(world().outcome(), Outcome::Won) << "after " << world().ticks() << " ticks";
}

// The names must be unique and made of letters and digits, such as Game101Gate1.
INSTANTIATE_TEST_SUITE_P(Gates, Replay, testing::ValuesIn(allGates()), [](const auto& test) {
  return concat("Game", test.param.family, "Gate", test.param.number);
});

}  // namespace
}  // namespace park
