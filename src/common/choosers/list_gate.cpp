/*
 * Fills a list with rows that the style builds, and replaces the scene with the one that the
 * chosen row opens. The list reports its choice through `onSelect`, while the back button is
 * tested against the scene's own touches, on press or on lift as the style says.
 */
#include "common/choosers/list_gate.h"

#include <algorithm>

#include "engine/widgets/button.h"

namespace park {

Layout* addListRow(ListView* list, const ListRow& row) {
  auto button = std::make_unique<Button>(row.picture, row.pressedPicture, kPicturesOnly);
  // The size is read here because the next line moves the button into the item.
  Layout* const item = list->addItem(button->size() * row.scale);
  item->add(std::move(button), item->size().centre(), {.scale = row.scale});
  return item;
}

ListGate::ListGate(const ListGateStyle& style, int itemNo) : Screen(style.sceneName), style_(style) {
  startMusic(style.music);
  addBackground(style.background);
  backSprite_ = addSprite(style.backButton, style.backPlace);

  auto* const list = add(std::make_unique<ListView>(style.listSize, style.margin), style.listPlace);
  for (int row = 1; row <= style.rows; ++row) style.addRow(list, row);
  // Rows count from 1 and list items from 0, so row 3 is item 2.
  if (itemNo > 0) list->jumpToItem(itemNo - 1);
  list->onSelect([this](int index) { selectedItemEvent(index + 1); });
}

void ListGate::selectedItemEvent(int row) {
  ScenePtr chosen = style_.open(row);
  if (!chosen) return playRefusal();
  playClick();
  replaceScene(std::move(chosen), Transition::Fade);
}

void ListGate::touchBegan(const Touch& touch) {
  if (style_.backActsOnPress && backSprite_->contains(touch.point)) keyback();
}

void ListGate::touchEnded(const Touch& touch) {
  if (!style_.backActsOnPress && backSprite_->contains(touch.point)) keyback();
}

void ListGate::keyback() {
  playClick();
  replaceScene(style_.back(), style_.backTransition);
}

ScenePtr createListGate(const ListGateStyle& style, int itemNo) {
  // `std::clamp` needs `rows` to be at least 1.
  return std::make_unique<ListGate>(style, std::clamp(itemNo, 1, style.rows));
}

}  // namespace park
