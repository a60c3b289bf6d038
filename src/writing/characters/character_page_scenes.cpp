/*
 * Fits the general writing pad and the general list of saved pages to the Chinese characters. The
 * looks sit in constant styles and the behaviour in small callbacks. Saving stores the character's
 * number with the page, and the list turns that number back into a model picture and a voice. The
 * pad leads onward to the list, and both lead back to the card they were opened from.
 */
#include "writing/characters/character_page_scenes.h"

#include "writing/characters/character_card_scene.h"
#include "writing/saved_list.h"

namespace park {
namespace {

constexpr PadStyle kCharacterPad{.sceneName = "GameSence301Write",
                                 .background = "game301_writebg.png",
                                 .backButton = "btn_fallback3.png",
                                 .modelFrame = {"game301write_demobg.png", percent(22, 40), 0.48f},
                                 .modelScale = 1,
                                 .clearButton = {"game301write_btn_clear.png", percent(48.5f, 55), 0.4f},
                                 .saveButton = {"game301write_btn_save.png", percent(48.5f, 25), 0.4f},
                                 .padFrame = {"game301write_userbg.png", percent(75, 40), 0.8f},
                                 .recordNameKey = "write_record"};

// The Character constructor clamps the stored number, so a row with font_index 60 is shown and
// spoken as card 48.
Character characterOf(const RecordRow& row) {
  return Character(numberOf(row, "font_index"));
}

constexpr SavedListStyle kCharacterPages{
    .sceneName = "GameSence301Record",
    .query = "select * from t_font_game301 order by id desc",
    .background = "game301_recordbg.png",
    .backButton = "btn_fallback.png",
    .itemButton = "game301_gate_listbg.png",
    .pressedItemButton = "game301_gate_listbg_light.png",
    .pad = kCharacterPad,
    .modelScale = 0.5f,
    .model = [](const RecordRow& row) { return characterOf(row).model(); },
    .speak = [](const RecordRow& row) { audio().playMusicOnce(characterOf(row).voice()); }};

}  // namespace

ScenePtr GameSence301Write::createScene(int id) {
  const Character character(id);
  const auto record = [character](SqliteManager& records, const WrittenPage& page) {
    // Creating the table before each insert means that saving does not rely on the card scene
    // having done it.
    records.createTable_font_game301();
    records.insertTable_font_game301(character.id(), page.title, page.path);
  };
  // There is a single model, shown with its stroke frames and given no voice. The way back opens
  // the card without auto-play, even if it was playing itself before.
  PadExercise exercise{.models = {{.picture = character.model(), .strokeFrames = character.strokeFrames()}},
                       .record = record,
                       .onward = [id] { return GameSence301Record::createScene(id); },
                       .back = [id] { return GameSence301::createScene(id, false); }};
  return std::make_unique<WritingPad>(kCharacterPad, std::move(exercise));
}

ScenePtr GameSence301Record::createScene(int fromId) {
  return std::make_unique<SavedList>(kCharacterPages,
                                     [fromId] { return GameSence301::createScene(fromId, false); });
}

}  // namespace park
