/*
 * Fits the general writing pad and the general list of saved pages to the letters. A saved page
 * carries the letter's number, from which the list finds the model picture and the sound again.
 * The pad leads onward to the list, and both return to the letter table at the letter they were
 * given.
 */
#include "writing/letters/letter_page_scenes.h"

#include "writing/letters/letter_table_scene.h"
#include "writing/saved_list.h"

namespace park {
namespace {

constexpr PadStyle kLetterPad{.sceneName = "GameSence501Write",
                              .background = "game501writebg.png",
                              .backButton = "btn_fallback4.png",
                              .modelFrame = {"game501write_demobg.png", percent(22, 50.8f), {0.8f, 0.7f}},
                              .modelScale = 0.4f,
                              .clearButton = {"game501write_btn_clear.png", percent(14, 14), 0.4f},
                              .saveButton = {"game501write_btn_save.png", percent(30, 14), 0.4f},
                              .padFrame = {"game501write_userbg.png", percent(70, 40), 0.75f},
                              .recordNameKey = "write_record2"};

// The Letter constructor clamps the stored number, so a row with font_index 30 is treated as
// letter 26.
Letter letterOf(const RecordRow& row) {
  return Letter(numberOf(row, "font_index"));
}

constexpr SavedListStyle kLetterPages{
    .sceneName = "GameSence501Record",
    .query = "select * from t_font_game501 order by id desc",
    .background = "game501recordbg.png",
    .backButton = "btn_fallback4.png",
    .itemButton = "game501record_listbg.png",
    .pressedItemButton = "game501record_listbg_light.png",
    .pad = kLetterPad,
    .modelFrameScale = Scale{0.4f, 0.35f},
    .modelScale = 0.2f,
    .model = [](const RecordRow& row) { return letterOf(row).model(); },
    .speak = [](const RecordRow& row) { audio().playEffect(letterOf(row).voice()); }};

}  // namespace

ScenePtr GameSence501Write::createScene(int id) {
  const Letter letter(id);
  const auto record = [letter](SqliteManager& records, const WrittenPage& page) {
    // The table is created before each insert, so that saving does not depend on the scene that
    // opened the pad.
    records.createTable_font_game501();
    records.insertTable_font_game501(letter.id(), page.title, page.path);
  };
  // One model with a voice and no stroke frames, as the letter's model is a single still picture.
  PadExercise exercise{.models = {{.picture = letter.model(), .voice = letter.voice()}},
                       .record = record,
                       .onward = [id] { return GameSence501Record::createScene(id); },
                       .back = [id] { return GameSence501Table::createScene(id); }};
  return std::make_unique<WritingPad>(kLetterPad, std::move(exercise));
}

ScenePtr GameSence501Record::createScene(int fromId) {
  return std::make_unique<SavedList>(kLetterPages,
                                     [fromId] { return GameSence501Table::createScene(fromId); });
}

}  // namespace park
