/*
 * Plays through the first start of the game: loading, the consent question over the menu, the
 * links, the sound switch and the title's animation. The fixture begins each test at the menu with
 * the question still open, and launchAgain starts the game anew with its stored settings kept.
 * What the player answered is checked in two ways, by whether the question comes back and by the
 * word left in consent.txt.
 */
#include <fstream>

#include "app/game_application.h"
#include "engine/core/strings.h"
#include "support/game_test.h"

namespace park {
namespace {

using testing::EndsWith;
using testing::StartsWith;

class FirstStart : public GameTest {
 protected:
  // Two frames lead through the loading scene to the menu.
  FirstStart() { frames(2); }

  void launchAgain(const AppOptions& options = {}) {
    restart(options);
    frames(2);
  }
  bool asksForConsent() const { return shows("yszc_btn_ok"); }
  // Gives an empty string as long as no answer has been written, since the read then fails and
  // leaves the string alone.
  std::string reportedAnswer() const {
    std::string answer;
    std::ifstream(dataFolder() + "/consent.txt") >> answer;
    return answer;
  }
};

TEST_F(FirstStart, LoadingLeadsToTheQuestionAndAcceptingToTheGames) {
  // The fixture has already reached the menu, so the game is restarted to see the loading scene at
  // its beginning.
  restart();
  EXPECT_THAT(labels(), ElementsAre(texts().get("loading"), "0%"));
  back();  // The loading scene does not listen for it.
  ASSERT_EQ(scene(), "MenuSence");
  EXPECT_FALSE(ended());
  EXPECT_EQ(music(), "bgmusic_menu.mp3");

  tapPicture("btn_exit");
  EXPECT_FALSE(ended()) << "the menu is dead under the dialog";
  tapPicture("yszc_btn_ok");
  EXPECT_EQ(reportedAnswer(), "agreed");
  // The count is 1 after accepting and 2 after the return from the catalogue, so it follows visits
  // to the menu and not just launches.
  EXPECT_EQ(settings().getInt("appUseTime_new"), 1);

  tapPicture("btn_start1");
  EXPECT_EQ(scene(), "GateSence");
  EXPECT_EQ(music(), "bgmusic_gate.mp3");
  settle();
  back();
  EXPECT_EQ(scene(), "MenuSence");
  EXPECT_FALSE(asksForConsent());
  EXPECT_EQ(settings().getInt("appUseTime_new"), 2);
}

TEST_F(FirstStart, RefusingQuitsAndAsksAgainNextTime) {
  tapPicture("yszc_btn_cancel");
  tapPicture("yszc_btn_second_exit");
  EXPECT_EQ(reportedAnswer(), "refused");
  tapPicture("btn_start1");
  // After the refusal the menu no longer reacts, but the game goes on for a moment: it has not
  // ended here and has ended 0.1 seconds later.
  EXPECT_EQ(scene(), "MenuSence");
  EXPECT_FALSE(ended());
  wait(0.1);
  EXPECT_TRUE(ended());

  launchAgain();
  tapPicture("yszc_btn_cancel");
  tapPicture("yszc_btn_second_ok");
  EXPECT_EQ(reportedAnswer(), "agreed");
}

TEST_F(FirstStart, QuittingDoesNotSkipTheQuestion) {
  // Leaving by the back key gives no answer, so the question must be asked again.
  back();
  EXPECT_TRUE(ended());
  launchAgain();
  ASSERT_TRUE(asksForConsent());
  tapPicture("yszc_btn_ok");

  // Having another look at the dialog takes nothing back.
  tapPicture("yszc_showbtn1");
  EXPECT_TRUE(asksForConsent());
  back();
  launchAgain();
  EXPECT_FALSE(asksForConsent());

  takeEffects();
  tapPicture("btn_exit");
  EXPECT_TRUE(ended());
  EXPECT_THAT(takeEffects(), IsEmpty());
}

TEST_F(FirstStart, TheLinksOpenTheBundledPagesOrTheWebHosts) {
  tap(boxOfText(texts().get("yszc_title")).centre());
  launchAgain({.webHost = "https://example.org"});
  // The first link was opened without a web host and gave a bundled file; this one has a host and
  // gives a web address. The list of opened addresses spans both launches.
  tap(boxOfText(texts().get("yhxy_title")).centre());

  ASSERT_THAT(openedUrls(),
              ElementsAre(AllOf(StartsWith("file:///"), EndsWith("/yszc/yszc_fernwoodplay.html")),
                          "https://example.org/html/yhxy/yhxy_fernwoodplay.html"));
  EXPECT_NE(assets().read("html/yszc/yszc_fernwoodplay.html"), "");
  EXPECT_NE(assets().read("html/yhxy/yhxy_fernwoodplay.html"), "");
}

TEST_F(FirstStart, TheMusicSwitchHoldsForOneRun) {
  tapPicture("yszc_btn_ok");
  takeEffects();
  // The button's picture shows the present state: btn_sound_open stands there while the sound is
  // on, and tapping it turns the sound off. All three taps are heard, even those that silence the
  // game.
  tapPicture("btn_sound_open");
  EXPECT_TRUE(shows("btn_sound_close"));
  EXPECT_EQ(music(), "");
  tapPicture("btn_sound_close");
  EXPECT_EQ(music(), "bgmusic_menu.mp3");
  tapPicture("btn_sound_open");
  EXPECT_THAT(takeEffects(), ElementsAre("ef_btn.mp3", "ef_btn.mp3", "ef_btn.mp3"));
  tapPicture("btn_start1");
  EXPECT_EQ(music(), "");

  launchAgain();
  EXPECT_EQ(music(), "bgmusic_menu.mp3");
}

TEST_F(FirstStart, TheTitleSwellsLetterByLetterAmongStarsInTheirBand) {
  tapPicture("yszc_btn_ok");
  std::vector<int> swollen;
  // 40 samples of 0.25 seconds cover ten seconds, about four samples for each letter. A letter is
  // noted only when it differs from the last one, so repeated samples count once.
  for (int sample = 0; sample < 40; ++sample) {
    wait(0.25);
    for (int letter = 1; letter <= 7; ++letter) {
      if (boxOf(concat("title_", letter, ".png")).width > 105 &&
          (swollen.empty() || swollen.back() != letter)) {
        swollen.push_back(letter);
      }
    }
    EXPECT_LE(pictures("star_ani").size(), 4) << "a star goes after its four frames";
    for (const ShownNode& star : pictures("star_ani")) {
      const Vec2 centre = star.box.centre();
      // The band runs from a tenth to nine tenths of the 800 wide view and from a fifth to four
      // fifths of its height of 480.
      EXPECT_TRUE(centre.x >= 80 && centre.x <= 720 && centre.y >= 96 && centre.y <= 384) << centre;
    }
  }
  ASSERT_GE(swollen.size(), 9);  // One letter a second, and the wave comes round again.
  // The remainder makes the order a ring: 3 is followed by 3 % 7 + 1 = 4, and 7 by 1.
  for (std::size_t i = 1; i < swollen.size(); ++i) EXPECT_EQ(swollen[i], swollen[i - 1] % 7 + 1) << i;
}

}  // namespace
}  // namespace park
