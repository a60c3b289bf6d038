#include "writing/saved_list.h"

#include "writing/records/saved_page.h"

namespace park {
namespace {

constexpr float kPadFrameScale = 0.3f;
constexpr float kTitleMargin = 7;

void addTitle(Layout* item, const std::string& text) {
  Label* const title = item->addLabel(text, item->size().percent(50, 94), {.size = 15});
  // The longest dates would stand over the item's edges.
  const float room = item->size().width - 2 * kTitleMargin;
  if (title->size().width > room) title->setScale(room / title->size().width);
}

void fillItem(Layout* item, const SavedListStyle& style, const RecordRow& row) {
  addTitle(item, textOf(row, "font_title"));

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
  addSavedPage(item, textOf(row, "file_path"), pagePlace,
               {.scale = kPadFrameScale / padFrame.scale.x, .anchor = pageAnchor(padFrame.place)});
}

}  // namespace

SavedList::SavedList(const SavedListStyle& style, std::function<ScenePtr()> back)
    : WritingScreen(style.sceneName, style.background, {style.backButton, kBackButtonPlace}),
      rows_(readRecords(style.query)),
      back_(std::move(back)) {
  if (rows_.empty()) addSprite(style.emptyHint, percent(50, 42));
  ListView* const list = add(std::make_unique<ListView>(Size{800, 380}, 10), percent(50, 40));
  const ListRow button{std::string(style.itemButton), style.pressedItemButton, {0.4f, 0.5f}};
  for (const RecordRow& row : rows_) {
    Layout* const item = addListRow(list, button);
    list->whenInView(item, [item, style, &row] { fillItem(item, style, row); });
  }
  list->jumpToItem(0);
  list->onSelect([this, speak = style.speak](int index) { speak(rows_[index]); });
}

void SavedList::keyback() {
  leaveFor(back_(), Transition::Fade);
}

}  // namespace park
