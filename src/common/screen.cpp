/*
 * Routes input to the subclass hooks: an offered touch goes to touchBegan and is claimed whatever
 * that did, and releasing the back key calls keyback.
 */
#include "common/screen.h"

#include "engine/scene/director.h"

namespace park {

TouchResponse Screen::offerTouch(const Touch& touch) {
  touchBegan(touch);
  return TouchResponse::Claim;
}

void Screen::keyReleased(Key key) {
  if (key == Key::Back) keyback();
}

Sprite* Screen::addBackground(std::string_view picture) {
  return addSprite(picture, kViewCentre, {.z = -1});
}

void Screen::replaceScene(ScenePtr next, Transition transition, float seconds) {
  director().replaceScene(std::move(next), transition, seconds);
}

}  // namespace park
