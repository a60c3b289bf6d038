/*
 * Creates the balloon challenges by number and gives them their common setup. The number picks the
 * scene, its name and the spoken question, while the ending, background and back button are
 * shared. The setup's `playAgain` leads back to `createBalloonChallenge`, so a replay opens the
 * same number with the same id.
 */
#include "games/quickplay/challenges/balloon_challenge_scenes.h"

#include <array>

#include "games/quickplay/challenges/challenge_hub_scene.h"

namespace park {
namespace {

// The order is the numbering: number 1 is the first entry.
constexpr std::array<ScenePtr (*)(int id), kBalloonChallenges> kScenes{
    &GameSence582::createScene,    &GameSence582_2::createScene,  &GameSence582_3::createScene,
    &GameSence582_4::createScene,  &GameSence582_5::createScene,  &GameSence582_6::createScene,
    &GameSence582_7::createScene,  &GameSence582_8::createScene,  &GameSence582_9::createScene,
    &GameSence582_10::createScene, &GameSence582_11::createScene, &GameSence582_12::createScene,
    &GameSence582_13::createScene, &GameSence582_14::createScene, &GameSence582_15::createScene,
    &GameSence582_16::createScene};

constexpr ChallengeEnding kEnding{.winVoice = "game582_gamewin.mp3",
                                  .failVoice = "game582_gamefail.mp3",
                                  .picturePlace = percent(50, 62),
                                  .picture = {.scale = 0.6f},
                                  .playAgainPlace = percent(50, 30),
                                  .playAgain = {.scale = 0.8f}};

}  // namespace

ScenePtr createBalloonChallenge(int number, int id) {
  // Numbers run from 1 to 16 and are not checked, so 0 or 17 would read outside the table.
  return kScenes[number - 1](id);
}

ChallengeSetup balloonChallengeSetup(int number, int id) {
  // The first scene's name has no number, while the second is `GameSence582_2`. The lambdas copy
  // `number` and `id`, because they can run after this function has returned.
  return {.game = {.sceneName = number == 1 ? "GameSence582" : concat("GameSence582_", number),
                   .background = "game582_gamebg.png",
                   .backButton = "btn_fallback4.png",
                   .wayBack = [id] { return Game582GateSence::pageWith(id); }},
          .family = 582,
          .question = concat("game582_ask", number, ".mp3"),
          .ending = kEnding,
          .playAgain = [number, id] { return createBalloonChallenge(number, id); }};
}

}  // namespace park
