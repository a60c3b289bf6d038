#include "drive/scene_index.h"
#include "games/learning/conveyor_quiz/game408_gate_sence.h"
#include "games/learning/conveyor_quiz/game_sence408.h"
#include "games/learning/memory_quiz/game304_gate_sence.h"
#include "games/learning/memory_quiz/game_sence304.h"
#include "games/learning/picture_scenes/game403_gate_sence.h"
#include "games/learning/picture_scenes/game_sence403.h"
#include "games/learning/picture_scenes/scene_layouts.h"
#include "games/learning/poems/game401_gate_sence.h"
#include "games/learning/poems/game_sence401.h"
#include "games/learning/poems/game_sence401_study.h"

namespace park {

void addLearningScenes(SceneIndex& index) {
  index.add("Game304GateSence", &Game304GateSence::createScene, {range(1, 3), {1}});
  index.add("GameSence304", &GameSence304::createScene, {range(1, MemoryQuiz::kGates)});
  index.add("Game401GateSence", &Game401GateSence::createScene, {range(1, kPoems)});
  index.add("GameSence401", &GameSence401::createScene, {range(1, kPoems), {1}});
  index.add("GameSence401Study", &GameSence401Study::createScene, {range(1, kPoems)});
  index.add("Game403GateSence", &Game403GateSence::createScene, {range(1, kPictureScenes)});
  index.add("GameSence403", &GameSence403::createScene, {range(1, kPictureScenes), {1}});
  index.add("Game408GateSence", &Game408GateSence::createScene, {{1}, {1}});
  index.add("GameSence408", &GameSence408::createScene, {range(1, GameSence408::kGates)});
}

}  // namespace park
