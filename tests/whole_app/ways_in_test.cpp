/*
 * Checks the ways into the game families: through a catalogue row, at the grid page that saved
 * progress calls for, and by a family number given at the start. Each way is followed to the scene
 * it reaches, and two of the tests also go back from there.
 */
#include <map>

#include "app/catalogue_scene.h"
#include "app/families.h"
#include "app/game_application.h"
#include "engine/core/strings.h"
#include "support/game_test.h"

namespace park {
namespace {

class WaysIn : public GameTest {
 protected:
  void chooseRow(int row) {
    // Opened at the row itself, so that its picture is in view for the tap.
    open(GateSence::createScene(row, true));
    tapPicture(concat("gate", row, ".png"));
  }
};

TEST_F(WaysIn, EachCatalogueRowOpensItsFamilyAndIsReturnedTo) {
  int row = 0;
  // The place in this list is the row's number, counted from 1: family 4 is fifth, behind
  // gate5.png.
  for (const int family : {580, 581, 582, 583, 4, 101, 3, 103, 102, 104, 1, 514, 515, 510, 513}) {
    chooseRow(++row);
    EXPECT_EQ(scene(), concat("Game", family, "GateSence"));
    EXPECT_EQ(settings().getInt("savedItemNo"), row);

    settle();
    back();
    EXPECT_EQ(music(), "bgmusic_gate.mp3");
    EXPECT_TRUE(kView.contains(boxOf(concat("gate", row, ".png")).centre()));
  }
}

TEST_F(WaysIn, AGateGridOpensAtThePageOfTheNextGate) {
  const struct {
    int row;
    const char* key;
    int finished;
    const char* firstGateShown;
  } cases[] = {
      {5, "finishGateId_game4", 11, "1"},    {5, "finishGateId_game4", 12, "13"},
      {5, "finishGateId_game4", 24, "13"},   {6, "finishGateId_game101", 21, "22"},
      {6, "finishGateId_game101", 63, "43"}, {6, "finishGateId_game101", -5, "1"},
  };
  // Game 4 shows 12 gates a page: with 11 finished the next is 12, still on the first page, and
  // with 12 it is 13, on the second. After the last gate the last page stays, and a negative count
  // gives the first.
  for (const auto& [row, key, finished, firstGateShown] : cases) {
    settings().setInt(key, finished);
    chooseRow(row);
    EXPECT_EQ(labels().at(0), firstGateShown) << key << " = " << finished;
  }
}

TEST_F(WaysIn, ASavedRowThatIsNotThereLeavesTheCatalogueAtItsStart) {
  // One below the first row, one above the fifteenth, and the smallest int, written as a
  // difference because 2147483648 does not fit an int.
  for (const int row : {0, 16, -2147483647 - 1}) {
    open(GateSence::createScene(row, true));
    EXPECT_NEAR(boxOf("gate1.png").x, 0, 0.01);
  }
}

TEST_F(WaysIn, EveryFamilyCanBeOpenedByItsNumberOnceConsentIsGiven) {
  restart({.openFamily = 516});
  wait(2);
  EXPECT_EQ(scene(), "MenuSence");
  tapPicture("yszc_btn_ok");
  EXPECT_EQ(scene(), "Game516GateSence");

  const std::map<int, std::string> withoutGateScene{
      {10, "GameSence10"}, {306, "GameSence306"}, {402, "GameSence402"}, {501, "GameSence501Table"}};
  EXPECT_EQ(families().size(), 55);
  for (const Family& family : families()) {
    restart({.openFamily = family.number});
    // The consent given above outlasts the restarts, so two frames are enough.
    frames(2);
    const auto special = withoutGateScene.find(family.number);
    EXPECT_EQ(scene(), special != withoutGateScene.end() ? special->second
                                                         : concat("Game", family.number, "GateSence"));
  }

  settle();
  for (const char* above : {"GateSence", "MenuSence"}) {
    back();
    settle();
    EXPECT_EQ(scene(), above);
  }
}

}  // namespace
}  // namespace park
