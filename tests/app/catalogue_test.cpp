/*
 * Drives the list scene GateSence with simulated touches and back keys, then checks which scene is
 * current, which effects were played and which music runs. The sound switch in GameUtil is static
 * and outlives a scene, so a test that changes it relies on the fixture to restore it.
 */
#include "app/catalogue_scene.h"
#include "app/title_menu_scene.h"
#include "support/game_test.h"

namespace park {
namespace {

class Catalogue : public GameTest {
 protected:
  // Without this reset, a test that ends with the sound off would silence the next one in the same
  // process.
  void TearDown() override {
    GameUtil::isSoundOpen = true;
    GameTest::TearDown();
  }
};

TEST_F(Catalogue, TheBackButtonActsWhenLifted) {
  open(GateSence::createScene(1, true));
  // Empties the record of effects, so that the check at the end sees just those of the button.
  takeEffects();
  const Vec2 button = placeOf("btn_fallback3");
  down(button);
  EXPECT_EQ(scene(), "GateSence");
  up(button);
  EXPECT_EQ(scene(), "MenuSence");
  EXPECT_THAT(takeEffects(), ElementsAre("ef_btn.mp3"));
}

TEST_F(Catalogue, ADragChoosesNothingAndTheBackKeyStillLeads) {
  open(GateSence::createScene(3, true));
  const Vec2 row = placeOf("gate3.png");
  down(row);
  move(row - Vec2{150, 0});
  EXPECT_NE(placeOf("gate3.png"), row) << "the list scrolls under the finger";
  up(row - Vec2{300, 0});
  EXPECT_EQ(scene(), "GateSence");
  EXPECT_EQ(settings().getInt("savedItemNo"), 0);

  // The list is still gliding.
  back();
  EXPECT_EQ(scene(), "MenuSence");
  EXPECT_THAT(takeEffects(), ElementsAre("ef_btn.mp3"));
}

TEST_F(Catalogue, StartsItsMusicOnlyWhenAskedAndAllowed) {
  const struct {
    bool soundOpen;
    bool changeBgMusic;
    const char* music;
  } cases[] = {
      {true, true, "bgmusic_gate.mp3"},
      {true, false, "bgmusic_menu.mp3"},
      {false, true, ""},
  };
  for (const auto& [soundOpen, changeBgMusic, music] : cases) {
    // Each case starts from the menu with its music running, so the second can show that it goes
    // on playing.
    GameUtil::isSoundOpen = true;
    open(MenuSence::createScene());
    GameUtil::isSoundOpen = soundOpen;
    if (!soundOpen) audio().stopMusic();
    open(GateSence::createScene(1, changeBgMusic));
    EXPECT_EQ(this->music(), music) << soundOpen << changeBgMusic;
  }
}

}  // namespace
}  // namespace park
