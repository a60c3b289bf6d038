/*
 * Describes the list of picture scenes as a style and hands it to the shared ListGate, which calls
 * back for each row's card and for the scene to open. Row numbers double as scene numbers, so the
 * same number picks the card's picture and the scene.
 */
#include "games/learning/picture_scenes/game403_gate_sence.h"

#include <algorithm>

#include "common/choosers/list_gate.h"
#include "games/learning/picture_scenes/picture_scene.h"
#include "games/learning/picture_scenes/scene_layouts.h"

namespace park {
namespace {

void addSceneRow(ListView* list, int row) {
  addListRow(list, {.picture = concat("game403_gate_listbg_", row, ".png"), .scale = {0.5f, 0.6f}});
}

constexpr ListGateStyle kSceneList{.sceneName = "Game403GateSence",
                                   .music = {"bgmusic_game403_gate.mp3"},
                                   .background = "game403_gatebg.png",
                                   .backButton = "btn_fallback.png",
                                   .rows = kPictureScenes,
                                   .addRow = &addSceneRow,
                                   .open = [](int row) { return GameSence403::createScene(row, true); }};

}  // namespace

ScenePtr Game403GateSence::createScene(int itemId) {
  // Any number outside 1 to 6 is moved to the nearest card: 0 gives 1, and 9 gives 6.
  return std::make_unique<ListGate>(kSceneList, std::clamp(itemId, 1, kPictureScenes));
}

}  // namespace park
