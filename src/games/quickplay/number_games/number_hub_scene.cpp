/*
 * Shows the six game buttons and replaces the hub with the game that is picked. Gallery gets its
 * looks from one style and reports a pick through `pictureChosen`, where the button's number
 * selects the scene. That number travels on into the game, which hands it to `pageWith` on the way
 * back.
 */
#include "games/quickplay/number_games/number_hub_scene.h"

#include "common/choosers/gallery.h"
#include "games/quickplay/number_games/number_game_scenes.h"

namespace park {
namespace {

ScenePtr createNumberGame(int id) {
  switch (id) {
    case 1:
      return GameSence580::createScene(id);
    case 2:
      return GameSence580_2::createScene(id, true);
    case GameSence580_3_gate::kHubButton:
      // Opens the list at the addition last shown, or at row 1 if none is stored.
      return GameSence580_3_gate::createScene(id, settings().getInt(GameSence580_3::kItemKey, 1));
    case 4:
      return GameSence580_4_1::createScene(id);
    case 5:
      return GameSence580_5::createScene(id);
    // Button 6, and any number without a case of its own.
    default:
      return GameSence580_6::createScene(id);
  }
}

const GalleryStyle kNumberHub{.family = 580,
                              .pictures = 6,
                              .places = grid({20, 50, 80}, {60, 23}),
                              .iconPicture = [](int id) { return concat("game580_button", id, ".png"); },
                              .icon = {.scale = 0.28f},
                              .paged = false,
                              .backButton = "btn_fallback.png"};

class NumberHub : public Gallery {
 public:
  using Gallery::Gallery;

 private:
  void pictureChosen(int id) override {
    const bool opensList = id == GameSence580_3_gate::kHubButton;
    replaceScene(createNumberGame(id), opensList ? Transition::Fade : Transition::SplitColumns);
  }
};

}  // namespace

ScenePtr Game580GateSence::createScene(int pageNo, bool changeBgMusic) {
  return std::make_unique<NumberHub>(kNumberHub, pageNo, changeBgMusic);
}

ScenePtr Game580GateSence::pageWith(int id) {
  // QuickGame stops the music as a game opens, so the hub is created here with `changeBgMusic`
  // set.
  return createScene(kNumberHub.pageOf(id), true);
}

}  // namespace park
