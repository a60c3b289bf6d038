/*
 * Lays out the ten digits, says the one that is tapped, and leads to the writing pad, the records
 * or back to the catalogue.
 */
#include "writing/digits/digit_hub_scene.h"

#include "writing/digits/digit_page_scenes.h"
#include "writing/digits/digits.h"

namespace park {

ScenePtr GameSence10::createScene() {
  return std::make_unique<GameSence10>();
}

GameSence10::GameSence10()
    : WritingScreen("GameSence10", "game10_bg.png", {"btn_fallback.png", kBackButtonPlace}) {
  withRecords(&createDigitTables);
  for (int digit = 0; digit < kDigitCount; ++digit) {
    // Five digits to a row. Digit 7 has column 7 % 5 = 2 and so stands at 24 + 13 * 2 = 50 percent
    // across, in the row at 35.
    const Vec2 place = percent(24 + 13 * (digit % 5), digit < 5 ? 62 : 35);
    digitList_.push_back(addSprite(concat("game10_n_", digit, ".png"), place, {.scale = 0.6f}));
  }
  addWayButton({"game10_btn_write.png", percent(92, 10), 0.5f}, &GameSence10Write::createScene,
               Transition::FlipX);
  addWayButton({"game10_btn_record.png", percent(8, 10), 0.5f}, &GameSence10Record::createScene,
               Transition::FlipX);
}

void GameSence10::touchedAt(Vec2 point) {
  // The position in digitList_ is the digit itself, because the constructor adds them in order
  // from 0.
  for (int digit = 0; digit < kDigitCount; ++digit) {
    if (!digitList_[digit]->contains(point)) continue;
    digitList_[digit]->run(sequence({fadeOut(0.05f), fadeIn(0.05f)}));
    audio().playEffect(digitVoice(digit));
    return;
  }
}

void GameSence10::keyback() {
  leaveFor(catalogueScene(), Transition::FlipX);
}

}  // namespace park
