/*
 * Lists the learning games, the gate scenes mostly beside the play scenes they belong to. Each
 * inner list holds the values of one argument in the order of `createScene`, and the index opens
 * every combination of them. Where a range ends in a constant of the game, the openings follow
 * when that constant changes; ranges with plain numbers have to be changed here by hand.
 */
#include "drive/scene_index.h"
#include "games/learning/archery/archery_scene.h"
#include "games/learning/colour_runner/colour_runner_scene.h"
#include "games/learning/conveyor_quiz/conveyor_quiz_scene.h"
#include "games/learning/hook_catch/hook_catch_scene.h"
#include "games/learning/instruments/instrument_scenes.h"
#include "games/learning/memory_quiz/memory_quiz_scene.h"
#include "games/learning/mice/mice_scene.h"
#include "games/learning/picture_scenes/picture_scene.h"
#include "games/learning/picture_scenes/scene_layouts.h"
#include "games/learning/poems/poem_quiz_scene.h"
#include "games/learning/poems/recitation_scene.h"

namespace park {

void addLearningScenes(SceneIndex& index) {
  // One value for each of two arguments makes a single opening, (1, 1).
  index.add("Game302GateSence", &Game302GateSence::createScene, {{1}, {1}});
  index.add("GameSence302", &GameSence302::createScene, {range(1, kScoreGates)});
  index.add("Game303GateSence", &Game303GateSence::createScene, {{1}, {1}});
  index.add("GameSence303", &GameSence303::createScene, {range(1, kScoreGates)});
  // Three openings: (1, 1), (2, 1) and (3, 1).
  index.add("Game304GateSence", &Game304GateSence::createScene, {range(1, 3), {1}});
  index.add("GameSence304", &GameSence304::createScene, {range(1, MemoryQuiz::kGates)});
  index.add("Game305GateSence", &Game305GateSence::createScene, {{1}});
  // These four classes each get one fixed argument of their own, from 1 to 4, rather than a range,
  // so each has just one opening.
  index.add("GameSence305Gq", &GameSence305Gq::createScene, {{1}});
  index.add("GameSence305Jzg", &GameSence305Jzg::createScene, {{2}});
  index.add("GameSence305Jt", &GameSence305Jt::createScene, {{3}});
  index.add("GameSence305Mq", &GameSence305Mq::createScene, {{4}});
  index.add("GameSence306", &GameSence306::createScene, {{1}});
  // The three scenes share the bound `kPoems`, so each poem number is opened in all of them; only
  // `GameSence401` takes a second argument, held at 1.
  index.add("Game401GateSence", &Game401GateSence::createScene, {range(1, kPoems)});
  index.add("GameSence401", &GameSence401::createScene, {range(1, kPoems), {1}});
  index.add("GameSence401Study", &GameSence401Study::createScene, {range(1, kPoems)});
  index.add("Game403GateSence", &Game403GateSence::createScene, {range(1, kPictureScenes)});
  index.add("GameSence403", &GameSence403::createScene, {range(1, kPictureScenes), {1}});
  index.add("Game407GateSence", &Game407GateSence::createScene, {range(1, 2), {1}});
  // The levels are counted by `MouseRaid`, not by the scene class, so this range follows the rules
  // of the game.
  index.add("GameSence407", &GameSence407::createScene, {range(1, MouseRaid::kLevels)});
  index.add("Game408GateSence", &Game408GateSence::createScene, {{1}, {1}});
  index.add("GameSence408", &GameSence408::createScene, {range(1, GameSence408::kGates)});
}

}  // namespace park
