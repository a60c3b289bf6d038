/*
 * Runs the writing of all ten digits in one visit, the list of past visits and the pages of one
 * visit. The pad's callbacks share one record id: the first page sets it, later pages are stored
 * under it, and the way onward opens that record. Digits are stored by their place on the pad,
 * counted from 1, and turned back into 0 to 9 when a row is read. Going back leads from a record
 * to the list and from there to the board of digits.
 */
#include "writing/digits/digit_page_scenes.h"

#include <algorithm>

#include "common/choosers/list_gate.h"
#include "writing/digits/digit_hub_scene.h"
#include "writing/digits/digits.h"
#include "writing/records/saved_page.h"
#include "writing/writing_pad.h"

namespace park {
namespace {

// Stands for a visit that has no record yet.
constexpr int kNoRecord = -1;

constexpr PadStyle kDigitPad{.sceneName = "GameSence10Write",
                             .background = "game10write_bg.png",
                             .backButton = "btn_fallback.png",
                             .modelFrame = {"game10write_demobg.png", percent(20, 40), 0.85f},
                             .modelScale = 0.5f,
                             .clearButton = {"game10write_btn_clear.png", percent(45, 55), 0.55f},
                             .saveButton = {"game10write_btn_save.png", percent(45, 25), 0.55f},
                             .padFrame = {"game10write_userbg.png", percent(75, 40), 0.8f},
                             .recordNameKey = "write_record2"};

/// The first digit begins the record. If that fails, none of the visit's digits is recorded.
void recordDigit(SqliteManager& records, const WrittenPage& page, int& recordId) {
  createDigitTables(records);
  // Page 1, the digit 0, opens the record, and its id is read straight after the insert, before
  // another insert can change which one is last. The id stays in the caller's variable for pages 2
  // to 10.
  if (page.modelNo == 1 && records.insertRecord(page.title)) recordId = records.getRecordLastId();
  if (recordId != kNoRecord) records.insertFont(recordId, page.modelNo, page.path);
}

// font_index holds the place on the pad, from 1, so 10 means the digit 9. Clamping comes before
// the subtraction and keeps the result within 0 to 9: a stored 0 reads as digit 0 and a stored 12
// as digit 9.
int digitOf(const RecordRow& row) {
  return std::clamp(numberOf(row, "font_index"), 1, kDigitCount) - 1;
}

void fillDetailItem(Layout* item, const RecordRow& row) {
  item->addSprite(digitModel(digitOf(row)), item->size().percent(25, 50), {.scale = 0.4f});
  // The anchor is worked out from the place of the pad frame, so moving the frame in kDigitPad
  // changes the anchor of the pages here too.
  addSavedPage(item, textOf(row, "file_path"), item->size().percent(74, 52.5f),
               {.scale = 0.78f, .anchor = pageAnchor(kDigitPad.padFrame.place)});
}

std::unique_ptr<ListView> verticalList(Size size) {
  return std::make_unique<ListView>(size, 0, ListView::Direction::Vertical);
}

}  // namespace

ScenePtr GameSence10Write::createScene() {
  // Shared by the two callbacks below, which outlive this function: record writes the id and
  // onward reads it. Each new pad gets its own, so visits do not mix.
  const auto recordId = std::make_shared<int>(kNoRecord);
  PadExercise exercise{
      .record = [recordId](SqliteManager& records,
                           const WrittenPage& page) { recordDigit(records, page, *recordId); },
      .onward =
          [recordId] {
            // Without a record there is nothing to open, and the pad gets a null scene.
            return *recordId == kNoRecord ? nullptr : GameSence10RecordDetail::createScene(*recordId);
          },
      .back = &GameSence10::createScene};
  // The order matters: recordDigit and digitOf both rely on digit 0 being model 1 and digit 9
  // being model 10.
  for (int digit = 0; digit < kDigitCount; ++digit) {
    exercise.models.push_back({.picture = digitModel(digit), .voice = digitVoice(digit)});
  }
  return std::make_unique<WritingPad>(kDigitPad, std::move(exercise));
}

ScenePtr GameSence10Record::createScene() {
  return std::make_unique<GameSence10Record>();
}

GameSence10Record::GameSence10Record()
    : WritingScreen("GameSence10Record", "game10_record_bg.png", {"btn_fallback.png", kBackButtonPlace}) {
  addPiece({"game10record_title.png", percent(49, 65), 0.5f});

  const std::vector<RecordRow> rows = readRecords("select * from t_record order by id desc");
  ListView* const list = add(verticalList({470, 200}), percent(48.5f, 33));
  for (const RecordRow& row : rows) {
    Layout* const item = addListRow(list, {"game10record_listitem.png", "game10record_listitem_light.png"});
    item->addLabel(textOf(row, "record_name"), item->size().percent(3, 50), {.size = 25, .color = kBlack},
                   {.anchor = kLeftMiddle});
  }
  // The callback keeps its own copy of the rows, since the local vector ends with the constructor.
  // The list has one item per row in the same order, so the index of an item is also the index of
  // its row.
  list->onSelect([rows](int index) {
    leaveFor(GameSence10RecordDetail::createScene(numberOf(rows[index], "id")), Transition::Fade);
  });
}

void GameSence10Record::keyback() {
  leaveFor(GameSence10::createScene(), Transition::Fade);
}

ScenePtr GameSence10RecordDetail::createScene(int recordId) {
  return std::make_unique<GameSence10RecordDetail>(recordId);
}

GameSence10RecordDetail::GameSence10RecordDetail(int recordId)
    : WritingScreen("GameSence10RecordDetail", "game10recorddetail_bg.png",
                    {"btn_fallback.png", percent(93, 91)}) {
  // Ascending ids give the order in which the pages were saved.
  const std::vector<RecordRow> rows =
      readRecords("select * from t_font where record_id=? order by id", {recordId});
  ListView* const list = add(verticalList({560, 340}), percent(55, 47));
  for (const RecordRow& row : rows) {
    Layout* const item =
        addListRow(list, {"game10recorddetail_listitem.png", "game10recorddetail_listitem_light.png"});
    // The row is copied into the callback, which may run when the vector is gone.
    list->whenInView(item, [item, row] { fillDetailItem(item, row); });
  }
  list->jumpToItem(0);
  list->onSelect([rows](int index) { audio().playEffect(digitVoice(digitOf(rows[index]))); });
}

void GameSence10RecordDetail::keyback() {
  leaveFor(GameSence10Record::createScene(), Transition::Fade);
}

}  // namespace park
