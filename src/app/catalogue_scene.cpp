/*
 * Builds the list from which games are opened, by giving a ListGate one constant style whose
 * callbacks draw a row and open it. Opening a row stores its number in the settings, and
 * catalogueScene reads it back, so the list is built with the row opened last, or with row 1 at
 * first.
 */
#include "app/catalogue_scene.h"

#include <array>

#include "app/families.h"
#include "app/loading_scene.h"
#include "app/title_menu_scene.h"

namespace park {
namespace {

constexpr std::string_view kSavedRowKey = "savedItemNo";

/// The family behind each row.
constexpr std::array<int, LoadingSence::objNum> kRowFamilies{580, 581, 582, 583, 4,   101, 3,  103,
                                                             102, 104, 1,   514, 515, 510, 513};

void addGameRow(ListView* list, int row) {
  addListRow(list, {.picture = concat("gate", row, ".png"), .scale = 0.65f});
}

ScenePtr openGame(int row) {
  settings().setInt(kSavedRowKey, row);
  // Rows count from 1 and the table from 0: row 5 reads kRowFamilies[4], which is family 4. The
  // result is used without a null test, so each number in kRowFamilies must also stand in
  // families().
  return findFamily(kRowFamilies[row - 1])->firstScene();
}

constexpr ListGateStyle kCatalogue{.sceneName = "GateSence",
                                   .music = {"bgmusic_gate.mp3", 0.5f},
                                   .background = "gatebg.png",
                                   .backButton = "btn_fallback3.png",
                                   .listSize = {800, 320},
                                   .listPlace = percent(50, 32),
                                   .rows = LoadingSence::objNum,
                                   .addRow = &addGameRow,
                                   .open = &openGame,
                                   .back = &MenuSence::createScene,
                                   .backTransition = Transition::Fade};

}  // namespace

ScenePtr GateSence::createScene(int itemNo, bool changeBgMusic) {
  ListGateStyle style = kCatalogue;
  if (!changeBgMusic) style.music = {};
  return std::make_unique<ListGate>(style, itemNo);
}

ScenePtr catalogueScene() {
  return GateSence::createScene(settings().getInt(kSavedRowKey, 1), true);
}

}  // namespace park
