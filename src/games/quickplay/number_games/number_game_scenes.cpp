/*
 * Builds the setup that the number games hand to QuickGame, with a way back that creates the hub
 * page only when it is called.
 */
#include "games/quickplay/number_games/number_game_scenes.h"

#include "games/quickplay/number_games/number_hub_scene.h"

namespace park {

QuickGameSetup numberGameSetup(std::string_view sceneName, int id, std::string_view background,
                               std::string_view backButton) {
  // The picture names stay views, so the text behind them must outlive the setup.
  return {.sceneName = std::string(sceneName),
          .background = background,
          .backButton = backButton,
          .wayBack = [id] { return Game580GateSence::pageWith(id); }};
}

}  // namespace park
