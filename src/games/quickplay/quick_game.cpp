/*
 * Gives the quick games their common frame: silence, a background and a back button. Each touch
 * goes either to `keyback` or to the game's own `tapped`, never to both.
 */
#include "games/quickplay/quick_game.h"

namespace park {

QuickGame::QuickGame(QuickGameSetup setup) : Screen(setup.sceneName), wayBack_(std::move(setup.wayBack)) {
  audio().stopMusic();
  addBackground(setup.background);
  backSprite_ = addSprite(setup.backButton, kBackButtonPlace);
}

void QuickGame::touchBegan(const Touch& touch) {
  if (backSprite_->contains(touch.point)) return keyback();
  tapped(touch.point);
}

void QuickGame::keyback() {
  // The effects are stopped before the click is played, or the click would be cut off too.
  audio().stopAllEffects();
  playClick();
  replaceScene(wayBack_(), Transition::FadeDown);
}

Label* QuickGame::addCaption(std::string text, Vec2 place, float fontSize, Color color) {
  return addLabel(std::move(text), place, {.size = fontSize, .color = color}, {.scale = 0.5f});
}

}  // namespace park
