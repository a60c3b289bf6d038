/*
 * Builds the two choosing scenes that come before a pinyin lesson and routes taps between them.
 * Both keep their sprites in number order, so the index of a touched sprite plus one is the type
 * or letter handed to the next scene. The cards open a table, and the table starts a lesson with
 * auto-play on. The back buttons lead from the table to the cards and from there to the catalogue.
 */
#include "writing/pinyin/pinyin_table_scenes.h"

#include "common/choosers/paging.h"
#include "writing/pinyin/pinyin_lesson_scene.h"

namespace park {
namespace {

constexpr int kLettersPerRow = 8;

}  // namespace

ScenePtr Game404GateSence::createScene(int /*page*/) {
  return std::make_unique<Game404GateSence>();
}

Game404GateSence::Game404GateSence() : Screen("Game404GateSence") {
  startMusic({"bgmusic_game404_gate.mp3"});
  addBackground("game404_gatebg.png");
  backButton_ = addSprite("btn_fallback.png", kBackButtonPlace);
  for (int type = 1; type <= PinyinLetter::kTypeCount; ++type) {
    // The three types come to stand at 32, 52 and 72 percent.
    Sprite* const icon =
        addSprite(concat("game404_gate", type, ".png"), percent(12 + 20 * type, 40), {.scale = 0.26f});
    scaleBigToSmallRepeat(icon);
    iconList_.push_back(icon);
  }
}

// The swipe is tested before the cards, or one that ends on a card would open its table.
void Game404GateSence::touchEnded(const Touch& touch) {
  // A swipe asks for another page, and there is none.
  if (swipeStep(touch) != 0) return playRefusal();
  if (backButton_->contains(touch.point)) return keyback();
  for (int type = 1; type <= PinyinLetter::kTypeCount; ++type) {
    if (!iconList_[type - 1]->contains(touch.point)) continue;
    playClick();
    return replaceScene(GameSence404Table::createScene(type), Transition::SplitColumns);
  }
}

void Game404GateSence::keyback() {
  playClick();
  replaceScene(catalogueScene(), Transition::FlipX);
}

ScenePtr GameSence404Table::createScene(int type) {
  return std::make_unique<GameSence404Table>(type);
}

GameSence404Table::GameSence404Table(int typeId)
    : WritingScreen("GameSence404Table", "game404_gametable_bg.png", {"btn_fallback.png", kBackButtonPlace}),
      typeId_(typeId) {
  // An unknown type has 0 letters and leaves the table empty.
  for (int i = 0; i < PinyinLetter::letterCount(typeId); ++i) {
    const int column = i % kLettersPerRow;
    const int row = i / kLettersPerRow;
    // Letter 11 has i = 10, so column 2 and row 1, at (34, 39). The 24 letters of the longest type
    // need three rows, the last at 19.
    const Vec2 cell = percent(14 + 10 * column, 59 - 20 * row);
    addPiece({"game404_gametable_fontbg.png", cell, 0.25f});
    letterList_.push_back(addPiece({PinyinLetter(typeId, i + 1).picture(), cell, 0.32f}));
  }
}

void GameSence404Table::touchedAt(Vec2 point) {
  for (int id = 1; id <= std::ssize(letterList_); ++id) {
    if (!letterList_[id - 1]->contains(point)) continue;
    return leaveFor(GameSence404::createScene(typeId_, id, true), Transition::SplitColumns);
  }
}

void GameSence404Table::keyback() {
  leaveFor(Game404GateSence::createScene(1), Transition::FadeDown);
}

}  // namespace park
