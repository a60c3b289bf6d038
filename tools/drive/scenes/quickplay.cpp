/*
 * Lists the quick games. The two large families have helpers of their own, and
 * `addQuickplayScenes` calls these between its other entries, so its order of calls is also the
 * order of the classes in the index.
 */
#include "drive/scene_index.h"
#include "games/quickplay/challenges/balloon_challenge_scenes.h"
#include "games/quickplay/challenges/challenge_hub_scene.h"
#include "games/quickplay/memory_pairs/memory_pairs_scene.h"
#include "games/quickplay/number_games/number_game_scenes.h"
#include "games/quickplay/number_games/number_hub_scene.h"
#include "games/quickplay/picture_cards/picture_cards_scene.h"
#include "games/quickplay/rules/arithmetic.h"

namespace park {
namespace {

// In the play scenes the first argument is fixed and matches the number after `580_` in the class
// name, with 1 for the plain `GameSence580`. It is not a range to widen: each class is listed with
// its own number only.
void addNumberGames(SceneIndex& index) {
  index.add("Game580GateSence", &Game580GateSence::createScene, {{1}, {1}});
  index.add("GameSence580", &GameSence580::createScene, {{1}});
  index.add("GameSence580_2", &GameSence580_2::createScene, {{2}, {1}});
  // The second argument runs over the taught additions while the first stays 3: (3, 1), (3, 2) and
  // on to `kTaughtAdditions`. The gate scene and the play scene share the bound, so they cover the
  // same additions.
  index.add("GameSence580_3_gate", &GameSence580_3_gate::createScene, {{3}, range(1, kTaughtAdditions)});
  index.add("GameSence580_3", &GameSence580_3::createScene, {{3}, range(1, kTaughtAdditions)});
  // Both classes take 4; the last digit of their names is not passed on.
  index.add("GameSence580_4_1", &GameSence580_4_1::createScene, {{4}});
  index.add("GameSence580_4_2", &GameSence580_4_2::createScene, {{4}});
  index.add("GameSence580_5", &GameSence580_5::createScene, {{5}});
  index.add("GameSence580_6", &GameSence580_6::createScene, {{6}});
}

// Sixteen play classes with one opening each, in which the argument repeats the number in the
// class name, and `GameSence582` itself stands for 1. A further challenge needs a line of its own,
// as no range covers them.
void addBalloonChallenges(SceneIndex& index) {
  // Two openings, (1, 1) and (2, 1).
  index.add("Game582GateSence", &Game582GateSence::createScene, {{1, 2}, {1}});
  index.add("GameSence582", &GameSence582::createScene, {{1}});
  index.add("GameSence582_2", &GameSence582_2::createScene, {{2}});
  index.add("GameSence582_3", &GameSence582_3::createScene, {{3}});
  index.add("GameSence582_4", &GameSence582_4::createScene, {{4}});
  index.add("GameSence582_5", &GameSence582_5::createScene, {{5}});
  index.add("GameSence582_6", &GameSence582_6::createScene, {{6}});
  index.add("GameSence582_7", &GameSence582_7::createScene, {{7}});
  index.add("GameSence582_8", &GameSence582_8::createScene, {{8}});
  index.add("GameSence582_9", &GameSence582_9::createScene, {{9}});
  index.add("GameSence582_10", &GameSence582_10::createScene, {{10}});
  index.add("GameSence582_11", &GameSence582_11::createScene, {{11}});
  index.add("GameSence582_12", &GameSence582_12::createScene, {{12}});
  index.add("GameSence582_13", &GameSence582_13::createScene, {{13}});
  index.add("GameSence582_14", &GameSence582_14::createScene, {{14}});
  index.add("GameSence582_15", &GameSence582_15::createScene, {{15}});
  index.add("GameSence582_16", &GameSence582_16::createScene, {{16}});
}

}  // namespace

// Moving a line here shifts the positions of the openings after it, and with them the seeds that
// the benchmark gives them.
void addQuickplayScenes(SceneIndex& index) {
  addNumberGames(index);
  index.add("Game581GateSence", &Game581GateSence::createScene, {range(1, GameSence581::kCards)});
  // The bound is the class's own `kCards`, shared with the gate scene above; the second argument
  // stays 0.
  index.add("GameSence581", &GameSence581::createScene, {range(1, GameSence581::kCards), {0}});
  addBalloonChallenges(index);
  index.add("Game583GateSence", &Game583GateSence::createScene, {range(1, GameSence583::kLevels)});
  index.add("GameSence583", &GameSence583::createScene, {range(1, GameSence583::kLevels), {0}});
}

}  // namespace park
