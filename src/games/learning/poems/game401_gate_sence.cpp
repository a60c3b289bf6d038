/*
 * Describes the poem list as a style for the shared ListGate. Each row's number is also the poem's
 * number: it picks the picture, the texts and the quiz that a tap opens.
 */
#include "games/learning/poems/game401_gate_sence.h"

#include <algorithm>

#include "common/choosers/list_gate.h"
#include "games/learning/poems/poem.h"
#include "games/learning/poems/poem_quiz_scene.h"

namespace park {
namespace {

void addPoemRow(ListView* list, int row) {
  // Loads the whole poem, though the row shows just its title and author. It is dropped once the
  // labels are made.
  const Poem poem(row);
  Layout* const item = addListRow(list, {.picture = "game401_gate_listbg.png",
                                         .pressedPicture = "game401_gate_listbg_light.png",
                                         .scale = {0.5f, 0.55f}});
  const Size size = item->size();
  item->addSprite(concat("game401_gate_picture_", row, ".png"), size.percent(51, 80.5f));
  // Anchored at its left edge, so numbers of one and two digits begin at the same place.
  item->addLabel(int2str(row), size.percent(7, 80), {.size = 15}, {.anchor = Vec2{0, 0.5f}});
  item->addLabel(poem.title, size.percent(51, 62), {.size = 20});
  item->addLabel(poem.author, size.percent(51, 35), {.size = 19});
}

constexpr ListGateStyle kPoemList{.sceneName = "Game401GateSence",
                                  .music = {"bgmusic_game401_gate.mp3"},
                                  .background = "game401_gatebg.png",
                                  .backButton = "btn_fallback3.png",
                                  .rows = kPoems,
                                  .addRow = &addPoemRow,
                                  .open = [](int row) { return GameSence401::createScene(row, true); }};

}  // namespace

ScenePtr Game401GateSence::createScene(int itemId) {
  // Keeps the starting row within 1 to kPoems, whatever number the caller brings.
  return std::make_unique<ListGate>(kPoemList, std::clamp(itemId, 1, kPoems));
}

}  // namespace park
