/*
 * Turns a tap on the menu into the start position and the new-run flag of the next question scene,
 * or into the way back to the catalogue.
 */
#include "games/matching/bomb_quiz/bomb_menu_scene.h"

#include "games/matching/bomb_quiz/bomb_quiz_scene.h"

namespace park {

Game516GateSence::Game516GateSence(bool changeBgMusic) : Screen("Game516GateSence") {
  if (changeBgMusic) startMusic({"bgmusic_game516_gate.mp3"});
  addBackground("game516_gatebg.png");
  backButton_ = addSprite("btn_fallback2.png", kBackButtonPlace);
  newGameButton_ = addSpriteIcon("game516_gate_btn1.png", percent(28, 58));
  continueButton_ = addSpriteIcon("game516_gate_btn2.png", percent(71, 58));
}

Sprite* Game516GateSence::addSpriteIcon(std::string_view picture, Vec2 place) {
  Sprite* const icon = addSprite(picture, place, {.scale = 0.35f});
  scaleBigToSmallRepeat(icon);
  return icon;
}

void Game516GateSence::touchEnded(const Touch& touch) {
  if (backButton_->contains(touch.point)) return keyback();
  const bool continues = continueButton_->contains(touch.point);
  if (!continues && !newGameButton_->contains(touch.point)) return;

  playClick();
  // Two routes give no position, and so lead to position 1 with the new-run flag set: the new-game
  // button, and the continue button when no run is stored. After four answered questions,
  // continuing opens position 5 with the flag clear.
  const std::optional<int> position = continues ? QuizRun::storedPosition(settings()) : std::nullopt;
  replaceScene(GameSence516::createScene(position.value_or(1), !position), Transition::SplitColumns);
}

void Game516GateSence::keyback() {
  playClick();
  replaceScene(catalogueScene(), Transition::FlipX);
}

}  // namespace park
