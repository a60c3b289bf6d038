/*
 * Fits the shared writing pad and the shared list of saved pages to pinyin letters by filling in
 * their styles and handing them callbacks. The pad adds a row to t_font_game404 for a page it
 * saves and then goes on to the list, which reads the same table with the highest id first.
 * Leaving either scene by its back button builds the letter's lesson with auto-play off.
 */
#include "writing/pinyin/pinyin_page_scenes.h"

#include "writing/pinyin/pinyin_lesson_scene.h"
#include "writing/saved_list.h"

namespace park {
namespace {

constexpr PadStyle kPinyinPad{.sceneName = "GameSence404Write",
                              .background = "game404writebg.png",
                              .backButton = "btn_fallback.png",
                              .modelFrame = {"game404write_demobg.png", percent(22, 48), 0.7f},
                              .modelScale = 1,
                              .clearButton = {"game404write_btn_clear.png", percent(14, 10), 0.45f},
                              .saveButton = {"game404write_btn_save.png", percent(30, 10), 0.45f},
                              .padFrame = {"game404write_userbg.png", percent(70, 40), 0.75f},
                              .recordNameKey = "write_record2"};

/// Nothing for a row of no known type.
std::optional<PinyinLetter> letterOf(const RecordRow& row) {
  // A missing or unreadable type reads as 0, which has no letters. Without the check below, the
  // letter's constructor would clamp such a row to type 1 and pass it off as a final.
  const int typeId = numberOf(row, "font_type");
  if (PinyinLetter::letterCount(typeId) == 0) return std::nullopt;
  return PinyinLetter(typeId, numberOf(row, "font_index"));
}

std::string modelOf(const RecordRow& row) {
  const std::optional<PinyinLetter> letter = letterOf(row);
  return letter ? letter->picture() : "";
}

void speak(const RecordRow& row) {
  // Cuts off the voice of the row tapped before, even when this row has no letter to speak.
  audio().stopMusic();
  if (const std::optional<PinyinLetter> letter = letterOf(row)) audio().playMusicOnce(letter->voice());
}

// The pad is held by reference, so it has to be a constant that outlives the list, not a
// temporary.
constexpr SavedListStyle kPinyinPages{.sceneName = "GameSence404Record",
                                      .query = "select * from t_font_game404 order by id desc",
                                      .background = "game404recordbg.png",
                                      .backButton = "btn_fallback.png",
                                      .itemButton = "game404record_listbg.png",
                                      .pressedItemButton = "game404record_listbg_light.png",
                                      .pad = kPinyinPad,
                                      .modelFrameScale = Scale{0.35f},
                                      .modelScale = 0.5f,
                                      .model = &modelOf,
                                      .speak = &speak};

}  // namespace

ScenePtr GameSence404Write::createScene(int typeId, int id) {
  const PinyinLetter letter(typeId, id);
  const auto record = [letter](SqliteManager& records, const WrittenPage& page) {
    // Run before every insertion: it makes the table for the first page and fails without effect
    // later, so its result is not looked at.
    records.createTable_font_game404();
    records.insertTable_font_game404(letter.typeId(), letter.id(), page.title, page.path);
  };
  // With a single model the first page saved is also the last, so the pad goes straight on to the
  // list. The row gets the clamped numbers, while the other scenes get the numbers as they were
  // passed in.
  PadExercise exercise{.models = {{.picture = letter.picture()}},
                       .record = record,
                       .onward = [typeId, id] { return GameSence404Record::createScene(typeId, id); },
                       .back = [typeId, id] { return GameSence404::createScene(typeId, id, false); }};
  return std::make_unique<WritingPad>(kPinyinPad, std::move(exercise));
}

ScenePtr GameSence404Record::createScene(int typeId, int fromId) {
  const auto lesson = [typeId, fromId] { return GameSence404::createScene(typeId, fromId, false); };
  return std::make_unique<SavedList>(kPinyinPages, lesson);
}

}  // namespace park
