/*
 * Opens the quickplay hubs of families 580 to 583 and walks from them into their scenes and back.
 * Page or item settings are spoiled before a hub opens, so an out-of-range value must not stop it.
 * The results are judged by scene name, music and the stored page.
 */
#include "app/families.h"
#include "engine/core/strings.h"
#include "games/quickplay/challenges/challenge_hub_scene.h"
#include "games/quickplay/number_games/number_hub_scene.h"
#include "support/game_test.h"

namespace park {
namespace {

using QuickplayHubs = GameTest;

TEST_F(QuickplayHubs, EveryFamilyOpensOnNonsenseSettingsAndLeadsBackToTheCatalogue) {
  for (const int nonsense : {-3, 999}) {
    for (const int family : {580, 581, 582, 583}) {
      // Odd families get a bad itemId and even ones a bad pageNo: 581 writes itemId_game581, 582
      // writes pageNo_game582.
      settings().setInt(concat(family % 2 ? "itemId_game" : "pageNo_game", family), nonsense);
      open(findFamily(family)->firstScene());
      EXPECT_EQ(scene(), concat("Game", family, "GateSence"));
      EXPECT_EQ(music(), concat("bgmusic_game", family, "_gate.mp3"));
      tapPicture("btn_fallback");
      EXPECT_EQ(scene(), "GateSence");
    }
  }
}

TEST_F(QuickplayHubs, TheNumberHubOpensTheGameUnderTheEndOfEvenASwipe) {
  int button = 0;
  for (const char* suffix : {"", "_2", "_3_gate", "_4_1", "_5", "_6"}) {
    open(Game580GateSence::createScene(1, true));
    EXPECT_FALSE(shows("tumblekin_btn"));
    drag(percent(5, 95), placeOf(concat("game580_button", ++button)));
    EXPECT_EQ(scene(), concat("GameSence580", suffix));
    EXPECT_EQ(music(), "");
  }
}

TEST_F(QuickplayHubs, TheChallengeHubPagesInARingAndOpensEveryChallenge) {
  open(Game582GateSence::createScene(1, true));
  for (int number = 1; number <= 16; ++number) {
    // 1 to 8 are reached without paging. After this one swipe, goBack has to return to the same
    // page, or 10 would not be found.
    if (number == 9) {
      drag(percent(40, 45), percent(60, 45));
      settle();
    }
    tap(boxOfText(std::to_string(number)).centre());
    settle();
    EXPECT_EQ(scene(), number == 1 ? "GameSence582" : concat("GameSence582_", number));
    goBack();
  }
  tapPicture("tumblekin_btn_next");
  EXPECT_EQ(settings().getInt("pageNo_game582"), 1);
}

}  // namespace
}  // namespace park
