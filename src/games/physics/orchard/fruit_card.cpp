/*
 * Builds a fruit's card from pictures and voices whose file names are made of its number and an
 * ending. Taps play the matching voice. A tap on the close button silences the voices and returns
 * true, but the card stays until its owner removes it.
 */
#include "games/physics/orchard/fruit_card.h"

#include "common/screen.h"

namespace park {

// Number 7 with the ending "_cn.png" gives "game410_obj1_7_cn.png".
std::string fruitFile(int number, std::string_view ending) {
  return concat("game410_obj1_", number, ending);
}

FruitCard::FruitCard(int number) : number_(number) {
  audio().playEffect(fruitFile(number, "_info.mp3"));
  addSprite("game410_info_bg.png", percent(50, 47));
  close_ = addSprite("game410_info_close.png", percent(76, 71), {.scale = 0.8f});
  fruit_ = addSprite(fruitFile(number, ".png"), kFruitPlace);
  chinese_ = addSprite(fruitFile(number, "_cn.png"), percent(60, 57));
  english_ = addSprite(fruitFile(number, "_en.png"), percent(60, 37));
  scaleBigToSmallRepeat(fruit_);
}

bool FruitCard::tap(Vec2 point) {
  if (fruit_->contains(point)) {
    say("_info.mp3");
  } else if (chinese_->contains(point)) {
    say("_cn.mp3");
    scaleOnce(chinese_, 1);
  } else if (english_->contains(point)) {
    say("_en.mp3");
    scaleOnce(english_, 1);
  } else if (close_->contains(point)) {
    audio().stopAllEffects();
    playClick();
    return true;
  }
  return false;
}

void FruitCard::say(std::string_view ending) const {
  playAlone(fruitFile(number_, ending));
}

}  // namespace park
