/*
 * Shows one picture card, speaks its name and plays its story, and builds the list from which the
 * cards are opened. The constructor lays out the sprites and then starts story and voice together.
 * Touches replay either one, turn to a neighbouring card or go back to the list. Every file of a
 * card is named after `id_`, so turning a page creates a new scene and does not alter this one.
 */
#include "games/quickplay/picture_cards/picture_cards_scene.h"

#include <algorithm>

#include "common/choosers/bookmarks.h"
#include "common/choosers/list_gate.h"
#include "common/choosers/paging.h"

namespace park {
namespace {

// Thirteen frames of half a second make a story of 6.5 seconds.
constexpr int kFrames = 13;
constexpr float kSecondsPerFrame = 0.5f;
constexpr float kNameScale = 0.8f;
constexpr Vec2 kPicturePlace = percent(35, 45);
constexpr Vec2 kNamePlace = percent(70, 45);

void addCardRow(ListView* list, int row) {
  addListRow(list, {.picture = concat("game581_", row, "_name.png"), .scale = kNameScale});
}

constexpr ListGateStyle kCardList{.sceneName = "Game581GateSence",
                                  .music = {"bgmusic_game581_gate.mp3"},
                                  .background = "game581_gatebg.png",
                                  .backButton = "btn_fallback4.png",
                                  .margin = 15,
                                  .rows = GameSence581::kCards,
                                  .addRow = &addCardRow,
                                  .open = [](int row) { return GameSence581::createScene(row, false); }};

}  // namespace

ScenePtr Game581GateSence::createScene(int itemNo) {
  return createListGate(kCardList, itemNo);
}

ScenePtr GameSence581::createScene(int id, bool /*isAutoPlay*/) {
  return std::make_unique<GameSence581>(id);
}

// An `id` outside the cards is pulled to the nearest one, so 0 opens card 1 and 60 opens card 55.
// This comes before anything else because `cardFile` and the remembered item use `id_`.
GameSence581::GameSence581(int id) : Screen("GameSence581"), id_(std::clamp(id, 1, kCards)) {
  audio().stopMusic();
  rememberItem(581, id_);

  addBackground("game581_gamebg.png");
  backSprite_ = addSprite("btn_fallback4.png", kBackButtonPlace, {.scale = 0.9f});
  prevSprite_ = addSprite("tumblekin_btn_prev.png", percent(7, 10));
  nextSprite_ = addSprite("tumblekin_btn_next.png", percent(93, 10));
  // The frames hold only what moves, which keeps them a third of the size.
  addSprite(cardFile("stage.png"), kPicturePlace);
  // Added after the stage at the same place, so that the moving part is drawn over it. This is the
  // sprite whose frames `playAnim` changes.
  pictureSprite_ = addSprite(cardFile("anim_1.png"), kPicturePlace);
  addSprite("game581_game_objbg.png", kNamePlace, {.scale = 0.406f});
  nameSprite_ = addSprite(cardFile("name.png"), kNamePlace, {.scale = kNameScale});

  playAnim();
  playVoice();
}

void GameSence581::playVoice() const {
  audio().playEffect(cardFile("name.mp3"));
}

void GameSence581::playAnim() {
  // Set until the last step of the sequence clears it. Meanwhile a tap on the picture is refused,
  // which keeps a second story from running on the same sprite.
  isAnimating_ = true;
  const Tween story = animate(numberedFrames(cardFile("anim_"), kFrames), kSecondsPerFrame);
  pictureSprite_->run(sequence({story, call([this] { isAnimating_ = false; })}));
}

// The first sprite that contains the point takes the touch, so the order of these tests decides
// where sprites overlap.
void GameSence581::touchBegan(const Touch& touch) {
  if (backSprite_->contains(touch.point)) return keyback();
  if (nameSprite_->contains(touch.point)) {
    scaleOnce(nameSprite_, kNameScale);
    return playVoice();
  }
  if (pictureSprite_->contains(touch.point)) {
    if (isAnimating_) return playRefusal();
    // Replays the story alone; the name is not spoken again.
    playAnim();
    return playClick();
  }
  if (prevSprite_->contains(touch.point)) return turnPage(-1);
  if (nextSprite_->contains(touch.point)) return turnPage(1);
}

void GameSence581::turnPage(int step) {
  // The cards form a ring: a step of 1 from card 55 leads to card 1, and a step of -1 from card 1
  // to card 55.
  replaceScene(createScene(wrappedStep(id_, step, kCards), false), pageTurn(step));
}

void GameSence581::keyback() {
  playClick();
  // The list opens at the row of this card, which may not be the one the child came in by.
  replaceScene(Game581GateSence::createScene(id_), Transition::FadeDown);
}

}  // namespace park
