/*
 * Shows the saved pages of one family as a list that a style describes. The constructor reads the
 * rows once and adds a bare item for each; fillItem adds the title, model and page when the list
 * reports the item in view. Items and rows share their order, so a selected index finds its row
 * directly.
 */
#include "writing/saved_list.h"

#include "writing/records/saved_page.h"

namespace park {
namespace {

constexpr float kPadFrameScale = 0.3f;

void fillItem(Layout* item, const SavedListStyle& style, const RecordRow& row) {
  item->addLabel(textOf(row, "font_title"), item->size().percent(50, 94), {.size = 15});

  const Vec2 modelPlace = item->size().percent(50, 65);
  if (style.modelFrameScale) {
    item->addSprite(style.pad.modelFrame.picture, modelPlace, {.scale = *style.modelFrameScale});
  }
  if (const std::string model = style.model(row); !model.empty()) {
    item->addSprite(model, modelPlace, {.scale = style.modelScale});
  }

  const Piece& padFrame = style.pad.padFrame;
  const Vec2 pagePlace = item->size().percent(50, 23);
  item->addSprite(padFrame.picture, pagePlace, {.scale = kPadFrameScale});
  // The page is a picture of the whole view, but its pad frame was drawn there at padFrame.scale.
  // Dividing by that keeps strokes and frame in proportion: for a frame of 0.75 the page gets 0.3
  // / 0.75 = 0.4.
  addSavedPage(item, textOf(row, "file_path"), pagePlace,
               {.scale = kPadFrameScale / padFrame.scale.x, .anchor = pageAnchor(padFrame.place)});
}

}  // namespace

SavedList::SavedList(const SavedListStyle& style, std::function<ScenePtr()> back)
    : WritingScreen(style.sceneName, style.background, {style.backButton, kBackButtonPlace}),
      rows_(readRecords(style.query)),
      back_(std::move(back)) {
  ListView* const list = add(std::make_unique<ListView>(Size{800, 380}, 10), percent(50, 40));
  const ListRow button{std::string(style.itemButton), style.pressedItemButton, {0.4f, 0.5f}};
  for (const RecordRow& row : rows_) {
    Layout* const item = addListRow(list, button);
    // Both the row and the style are captured by reference: rows_ must not change after this, and
    // the style must outlive the items.
    list->whenInView(item, [item, style, &row] { fillItem(item, style, row); });
  }
  list->jumpToItem(0);
  list->onSelect([this, speak = style.speak](int index) { speak(rows_[index]); });
}

void SavedList::keyback() {
  leaveFor(back_(), Transition::Fade);
}

}  // namespace park
