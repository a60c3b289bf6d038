/*
 * Opens three list scenes in turn, holds a finger on a row and checks that the picture shown under
 * it has exactly the row's box.
 */
#include "app/catalogue_scene.h"
#include "games/quickplay/memory_pairs/memory_pairs_scene.h"
#include "games/quickplay/picture_cards/picture_cards_scene.h"
#include "support/game_test.h"

namespace park {
namespace {

using ListGates = GameTest;

TEST_F(ListGates, ARowShowsItsPressedPictureUnderTheFingerOrStaysAsItIs) {
  const struct {
    // A lambda without captures converts to a plain function pointer, which lets the table hold
    // the scene factories.
    ScenePtr (*open)();
    const char* row;
    const char* pressed;
  } lists[] = {
      {[] { return GateSence::createScene(3, true); }, "gate3.png", ""},
      {[] { return Game581GateSence::createScene(3); }, "game581_3_name.png", ""},
      {[] { return Game583GateSence::createScene(1); }, "game583_gate_itembg.png",
       "game583_gate_itembg_light.png"},
  };
  for (const auto& [create, row, pressed] : lists) {
    open(create());
    SCOPED_TRACE(scene());
    const Rect face = boxOf(row);
    down(face.centre());
    // An empty name stands for a list without a pressed picture; its row must then keep its size.
    if (*pressed != '\0') {
      EXPECT_EQ(boxOf(pressed), face);
    } else {
      EXPECT_EQ(boxOf(row), face);
    }
    // Ends the touch without lifting it, so no row is chosen.
    cancel();
  }
}

}  // namespace
}  // namespace park
