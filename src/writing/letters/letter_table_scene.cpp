/*
 * Shows the letters in a strip and keeps the chosen one in current_, which a tap changes and the
 * buttons for the pad and the saved pages read.
 */
#include "writing/letters/letter_table_scene.h"

#include "common/choosers/bookmarks.h"
#include "common/choosers/list_gate.h"
#include "writing/letters/letter_page_scenes.h"
#include "writing/records/sqlite_manager.h"

namespace park {

ScenePtr GameSence501Table::createScene(int itemNo) {
  return std::make_unique<GameSence501Table>(Letter(itemNo));
}

GameSence501Table::GameSence501Table(Letter current)
    : WritingScreen("GameSence501Table", "game501_gametable_bg.png", {"btn_fallback4.png", kBackButtonPlace}),
      current_(current) {
  withRecords(&SqliteManager::createTable_font_game501);
  addLetters();

  // These capture the scene and not the number, so they open the letter chosen at the moment of
  // the tap and not the one the table began with.
  const auto pad = [this] { return GameSence501Write::createScene(current_.id()); };
  const auto savedPages = [this] { return GameSence501Record::createScene(current_.id()); };
  addWayButton({"game501_gametable_btn_write.png", percent(65, 8), 0.6f}, pad, Transition::Fade);
  addWayButton({"game501_gametable_btn_record.png", percent(35, 8), 0.6f}, savedPages, Transition::Fade);
}

void GameSence501Table::addLetters() {
  ListView* const list = add(std::make_unique<ListView>(Size{800, 220}, 10), percent(50, 40));
  const ListRow button{"game501_gametable_listbg.png", "game501_gametable_listbg_light.png", {0.3f, 0.35f}};
  for (int id = 1; id <= Letter::kCount; ++id) {
    Layout* const item = addListRow(list, button);
    list->whenInView(item, [item, id] {
      item->addSprite(Letter(id).picture(), item->size().percent(50, 45), {.scale = 0.3f});
    });
  }
  // List positions count from 0 and letters from 1: letter 3 is at position 2, and the selection
  // below adds the 1 again.
  list->jumpToItem(current_.id() - 1);
  list->onSelect([this](int index) {
    current_ = Letter(index + 1);
    audio().playEffect(current_.voice());
  });
}

void GameSence501Table::keyback() {
  // The letter is remembered on the way out to the catalogue, so picking letters in the strip does
  // not store anything by itself.
  rememberItem(501, current_.id());
  leaveFor(catalogueScene(), Transition::FlipX);
}

}  // namespace park
