// The two number games against the clock: gentler twins of balloon challenges 4 and 15.

#include "games/quickplay/number_games/number_game_scenes.h"
#include "games/quickplay/timed/five_and_five.h"
#include "games/quickplay/timed/true_or_false.h"

namespace park {
namespace {

// The two games end alike except for the size of the play-again button, hence the one parameter.
// The picture stands with its bottom edge on the view's centre and the button hangs by its top
// edge 50 units lower, so the two keep apart whatever their sizes.
constexpr ChallengeEnding ending(float playAgainScale) {
  return {.winVoice = "game580_nizhenbang.mp3",
          .failVoice = "game580_dongdongnaojingo.mp3",
          .picturePlace = kViewCentre,
          .picture = {.scale = 0.5f, .anchor = kBottomCentre},
          .playAgainPlace = kViewCentre - Vec2{0, 50},
          .playAgain = {.scale = playAgainScale, .anchor = Vec2{0.5f, 1}}};
}

// At a tenth of a second per tick, 100 ticks are the ten seconds of this game. The tap sound is a
// function and not a file name, so `playIfWanted` is asked anew at each call.
constexpr FiveAndFiveStyle kFiveAndFive{.limit = {.ticks = 100, .warningBelow = 30},
                                        .balloonColors = {1, 4},
                                        .countColors = {kBlack, kBlack},
                                        .balloonScale = 0.8f,
                                        .countY = 17,
                                        .playTap = [] { playIfWanted("ef_btn.mp3"); }};

// 600 ticks make one minute. With addends up to 9 the true sums go no higher than 18.
constexpr TrueOrFalseStyle kTrueOrFalse{.limit = {.ticks = 600, .warningBelow = 30},
                                        .highestAddend = 9,
                                        .trueColor = 7,
                                        .falseColor = 3,
                                        .textY = 55,
                                        .sumFontSize = 150,
                                        .rightSound = "ef_btn.mp3"};

}  // namespace

// Playing again builds a whole new scene through this same function. The lambda holds nothing but
// a copy of `id`, so it does not depend on the finished game still existing.
ScenePtr GameSence580_5::createScene(int id) {
  const ChallengeSetup setup{.game = numberGameSetup("GameSence580_5", id, "game580_gamebg5.png"),
                             .family = 580,
                             .question = "game580_ask5.mp3",
                             .clockPlace = percent(4, 89),
                             .ending = ending(0.8f),
                             .playAgain = [id] { return createScene(id); }};
  return std::make_unique<FiveAndFive>(setup, kFiveAndFive);
}

ScenePtr GameSence580_6::createScene(int id) {
  // The effects setting is read here, once per scene, so playing again reads it afresh. Unlike the
  // game above, this one also sets a place for a prompt.
  const ChallengeSetup setup{
      .game = numberGameSetup("GameSence580_6", id, "game580_gamebg6.png", "btn_fallback3.png"),
      .family = 580,
      .question = GameUtil::isEffectOpen ? "game580_ask6.mp3" : "",
      .promptPlace = percent(50, 75),
      .clockPlace = percent(4, 88),
      .ending = ending(1),
      .playAgain = [id] { return createScene(id); }};
  return std::make_unique<TrueOrFalse>(setup, kTrueOrFalse);
}

}  // namespace park
