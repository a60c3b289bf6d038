/*
 * Drives the word card browser across its topics: paging, thumbnails, spoken clips, auto play and
 * leaving. openTopic selects a topic and shows it, and the other helpers build picture names from
 * that topic, so it has to come first in a test. The current card is read back from the name of
 * the large picture. Spoken clips are heard through music(), while button sounds arrive as
 * effects, so the two can be checked apart.
 */
#include <set>

#include "games/wordcards/card_browser_scene.h"
#include "support/game_test.h"

namespace park {
namespace {

class WordCards : public GameTest {
 protected:
  void openTopic(int family, int card, bool autoPlay = false) {
    topic_ = &cardTopic(family);
    open(std::make_unique<CardBrowser>(*topic_, card, autoPlay));
  }

  std::string own(std::string_view name) const { return concat("game", topic_->family, '_', name); }
  void press(std::string_view button) { tapPicture(own(concat("btn_", button))); }

  /// The large picture, which is drawn after the thumbnails.
  ShownNode picture() const { return pictures(own("obj_")).back(); }
  // Reads the digits after the prefix and stops at the dot: game521_obj_32.png gives 32.
  int card() const { return std::stoi(picture().picture->substr(own("obj_").size())); }
  Vec2 thumbnailOf(int card) const { return boxOf(own(concat("obj_", card, ".png"))).centre(); }

  /// The clips that start within the next seconds, the one that is playing included.
  std::vector<std::string> listen(double seconds) {
    std::vector<std::string> heard;
    std::string playing;
    // The condition never holds, so this runs for the full time and only samples the music. A clip
    // is noted when the name changes; the same clip counts twice only if silence was seen in
    // between.
    waitUntil(
        [&] {
          if (!music().empty() && music() != playing) heard.push_back(music());
          playing = music();
          return false;
        },
        seconds);
    return heard;
  }

  void expectLabelsClearOnThePanel() {
    const Rect outer = boxOf(own("gate_infobg"));
    // Well inside the rim, which is 7 px wide.
    const Rect face = Rect::around(outer.centre(), {outer.width - 2 * 24, outer.height - 2 * 16});
    for (const std::string& text : labels()) {
      const Rect box = boxOfText(text);
      EXPECT_TRUE(face.contains(box.origin()) && face.contains({box.right(), box.top()})) << text;
      EXPECT_FALSE(box.intersects(picture().box)) << text;
      for (const ShownNode& button : pictures(own("btn_"))) EXPECT_FALSE(box.intersects(button.box)) << text;
    }
  }

  const CardTopic* topic_ = nullptr;
};

TEST_F(WordCards, EveryCardIsCompleteAndDifferentAndFitsItsPanel) {
  std::set<std::string> englishWords;
  for (const CardTopic& topic : cardTopics()) {
    openTopic(topic.family, 1);
    for (int n = 1; n <= topic.cards; ++n) {
      SCOPED_TRACE(own(int2str(n)));
      ASSERT_EQ(card(), n);
      expectLabelsClearOnThePanel();
      // The English word is the last label. The set drops repeats, so a word shared by two cards
      // would lower the total checked at the end.
      englishWords.insert(labels().back());
      // A clip that is missing fails the test.
      for (const Vec2 place : {topic.layout.picture, topic.layout.chinese, topic.layout.english}) tap(place);
      wait(0.1);
      press("next");
    }
    // One next was pressed per card, so the last press has wrapped from the final card to the
    // first.
    EXPECT_EQ(card(), 1);
  }
  EXPECT_EQ(englishWords.size(), 351u);
}

TEST_F(WordCards, OpeningClampsTheCard) {
  // Topic 526 ends at card 10, so 11 falls back to 10, while -3 and 0 rise to 1.
  for (const auto& [asked, shown] : {std::pair{-3, 1}, {0, 1}, {10, 10}, {11, 10}}) {
    openTopic(526, asked);
    EXPECT_EQ(card(), shown);
    EXPECT_EQ(music(), concat("game526_objen_", shown, ".mp3"));
  }
}

TEST_F(WordCards, PagingWrapsAndCentresTheThumbnail) {
  // The cards speak even with this switch off, as the clip expected below shows.
  GameUtil::isSoundOpen = false;
  openTopic(521, 1);
  EXPECT_THAT(labels(), ElementsAre("苹果", "[ˈæpəl]", "apple"));
  press("prev");
  EXPECT_EQ(card(), 32);
  EXPECT_EQ(music(), "game521_objen_32.mp3");
  EXPECT_THAT(takeEffects(), ElementsAre("ef_btn.mp3"));
  // Ten steps back from 32 lead to 22, whose thumbnail must be brought to the middle of the strip.
  for (int i = 0; i < 10; ++i) press("prev");
  EXPECT_NEAR(thumbnailOf(22).x, 400, 1);
  EXPECT_LT(thumbnailOf(22).y, 100);
}

TEST_F(WordCards, AThumbnailShowsItsCardAndLeavesTheListAlone) {
  openTopic(531, 20);
  drag({700, 60}, {100, 60});
  wait(3);
  EXPECT_EQ(card(), 20);
  // Each thumbnail frame holds one picture, and the large picture adds one more.
  EXPECT_EQ(pictures(own("obj_")).size(), pictures(own("gate_listbg")).size() + 1);

  openTopic(531, 20);
  const Vec2 place = thumbnailOf(22);
  tap(place);
  EXPECT_EQ(card(), 22);
  EXPECT_EQ(music(), "game531_objen_22.mp3");
  // Unlike paging, a tap on a thumbnail must not scroll the strip, nor make the button sound.
  EXPECT_EQ(thumbnailOf(22), place);
  EXPECT_THAT(takeEffects(), IsEmpty());
}

TEST_F(WordCards, EachPartSaysItsOwnClip) {
  struct Case {
    int family;
    Vec2 place;
    std::string_view clip;
  };
  for (const Case& each : std::vector<Case>{
           {521, percent(37, 55), "game521_objen_2.mp3"},
           {521, percent(70, 68), "game521_objcn_2.mp3"},
           {521, percent(70, 53), "game521_objen_2.mp3"},
           {521, percent(70, 43), "game521_objen_2.mp3"},
           {521, percent(88, 75), ""},
           {522, percent(51, 55), "game522_objcall_2.mp3"},
           {522, percent(27, 60), "game522_objcn_2.mp3"},
           {522, percent(77, 60), "game522_objen_2.mp3"},
           {524, percent(37, 55), "game524_objcall_2.mp3"},
           {528, percent(70, 68), ""},
       }) {
    openTopic(each.family, 2);
    // Lets the opening clip end, so that music() can only name what the tap started. An empty clip
    // in the table means that the place is silent.
    wait(2);
    tap(each.place);
    EXPECT_EQ(music(), each.clip) << each.family << " at " << each.place;
  }
}

TEST_F(WordCards, PicturesPulseExceptTheShapes) {
  for (const auto& [family, pulses] : {std::pair{521, true}, {527, false}}) {
    openTopic(family, 1);
    const Rect atRest = picture().box;
    tap(atRest.centre());
    EXPECT_EQ(picture().box.width > atRest.width, pulses) << family;
    // A second tap during the pulse must not let the picture grow for good: it has to return to
    // exactly its first box.
    tap(atRest.centre());
    wait(0.2);
    EXPECT_EQ(picture().box, atRest);
  }
}

TEST_F(WordCards, AutoPlayWalksOnUntilItIsPaused) {
  openTopic(526, 9);
  // Without auto play the card has to stay, however long it is shown.
  wait(3);
  EXPECT_EQ(card(), 9);
  press("play");
  // Auto play repeats the current card first, then goes on from 10 to 1.
  EXPECT_THAT(listen(2.5), ElementsAre("game526_objen_9.mp3", "game526_objen_10.mp3", "game526_objen_1.mp3"));
  press("pause");
  EXPECT_THAT(listen(3), IsEmpty());
  EXPECT_EQ(card(), 1);
}

TEST_F(WordCards, AutoPlayWaitsForATappedClipToEnd) {
  openTopic(524, 1, true);
  tap(picture().box.centre());
  // The tapped clip is still playing after two seconds, and the card may change only once it is
  // over.
  wait(2);
  EXPECT_EQ(music(), "game524_objcall_1.mp3");
  EXPECT_TRUE(waitUntil([this] { return card() == 2; }, 2));
}

TEST_F(WordCards, PinyinAutoPlaySaysChineseThenEnglish) {
  openTopic(522, 40, true);
  EXPECT_THAT(labels(), ElementsAre("[hǎi bào]", "海豹", "[siːl]", "seal"));
  // The first clip is heard twice with a silence between, then the English one. Card 40 is the
  // last, so 1 follows.
  EXPECT_THAT(listen(4.5), ElementsAre("game522_objcn_40.mp3", "game522_objcn_40.mp3", "game522_objen_40.mp3",
                                       "game522_objcn_1.mp3"));
}

TEST_F(WordCards, PinyinCardsChangeSilentlyWhileAutoPlayIsOn) {
  openTopic(522, 1);
  press("next");
  EXPECT_EQ(music(), "game522_objcn_2.mp3");
  wait(2);
  press("play");
  EXPECT_EQ(music(), "");
  EXPECT_THAT(listen(1.7), ElementsAre("game522_objcn_2.mp3"));
  // Comes after the Chinese clip of card 2 but before its English one, which must then be dropped.
  // Card 3 starts silent and says both of its own.
  press("next");
  EXPECT_EQ(music(), "");
  EXPECT_THAT(listen(1.5), ElementsAre("game522_objcn_3.mp3", "game522_objen_3.mp3"));
}

TEST_F(WordCards, LeavingStoresTheCardAndLetsItsClipEnd) {
  GameUtil::isSoundOpen = false;
  for (const bool byKey : {false, true}) {
    SCOPED_TRACE(byKey ? "back key" : "back button");
    openTopic(533, byKey ? 9 : 4, true);
    // Moves on one card, from 4 to 5 or from 9 to 10, so the stored number must be the card shown
    // on leaving and not the one opened.
    press("next");
    takeEffects();
    if (byKey) {
      back();
    } else {
      tapPicture("btn_fallback3");
    }
    EXPECT_EQ(scene(), "GateSence");
    EXPECT_THAT(takeEffects(), ElementsAre("ef_btn.mp3"));
    EXPECT_EQ(settings().getInt("itemId_game533"), byKey ? 10 : 5);
    // Just one clip in four seconds also shows that auto play ended with the scene.
    EXPECT_THAT(listen(4), ElementsAre(concat("game533_objen_", byKey ? 10 : 5, ".mp3")));
  }
}

}  // namespace
}  // namespace park
