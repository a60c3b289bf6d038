/*
 * Plays the writing scenes for digits, characters and letters: a page is drawn on the pad and
 * saved, gets a row in a database table and an image in the data folder, and then shows up in a
 * record list. The tests compare these places with one another, and with the sounds and the way
 * back. takeEffects() empties the list of effects, so a call whose result is dropped clears away
 * earlier sounds before the step under test.
 */
#include "engine/core/strings.h"
#include "engine/graphics/label.h"
#include "engine/graphics/texture.h"
#include "writing/characters/character_card_scene.h"
#include "writing/characters/character_page_scenes.h"
#include "writing/digits/digit_hub_scene.h"
#include "writing/digits/digit_page_scenes.h"
#include "writing/letters/letter_page_scenes.h"
#include "writing/letters/letter_table_scene.h"
#include "writing/pinyin/pinyin_page_scenes.h"
#include "writing_test.h"

namespace park {
namespace {

using testing::Eq;
using testing::SizeIs;
using testing::StartsWith;

using Digits = WritingTest;
using Characters = WritingTest;
using Letters = WritingTest;
using RecordLists = WritingTest;

TEST_F(Digits, TenSavedDigitsMakeARecordThatShowsAndSaysThem) {
  open(GameSence10::createScene());
  tap(percent(50, 35));
  goThrough("game10_btn_write");
  // The tap lands on the hub's 7, the button adds its click, and the pad opens by saying its first
  // digit, 0.
  EXPECT_THAT(takeEffects(), ElementsAre("game10_n7.mp3", "ef_btn.mp3", "game10_n0.mp3"));

  for (int digit = 0; digit < 9; ++digit) writePage(10);
  // The tenth page is written and saved in single steps, so that another can be tried before the
  // record opens.
  scribble();
  tapSave(10);
  writePage(10);  // While the tenth page is in flight: there is no eleventh.
  ASSERT_EQ(scene(), "GameSence10RecordDetail");
  // The index counts from 1, so digit 0 is stored as 1. Exactly ten rows prove that the extra page
  // was not saved.
  EXPECT_THAT(column("t_font", "font_index"), ElementsAre("1", "2", "3", "4", "5", "6", "7", "8", "9", "10"));

  // A saved page's picture is named by its file path, so the data folder serves as the prefix that
  // finds such pages.
  EXPECT_EQ(pictures(dataFolder()).at(0).picture, column("t_font", "file_path").at(0));
  takeEffects();
  tapPicture("game10_bh_0");
  EXPECT_THAT(takeEffects(), ElementsAre("game10_n0.mp3"));

  for (const std::string_view above : {"GameSence10Record", "GameSence10", "GateSence"}) {
    goBack();
    EXPECT_EQ(scene(), above);
  }
}

TEST_F(Digits, UnfinishedRecordsAreListedNewestFirstAndEachOpensItsOwnDigits) {
  open(GameSence10::createScene());
  // The older record gets two digits and the newer one, which is how they are told apart below,
  // where their titles look alike.
  for (const int digits : {2, 1}) {
    goThrough("game10_btn_write");
    for (int digit = 0; digit < digits; ++digit) writePage(10);
    goBack();
  }
  goThrough("game10_btn_record");
  const auto title = StartsWith(texts().get("write_record2") + "-> 2024-5-");
  EXPECT_THAT(labels(), ElementsAre(title, title));

  goThrough("game10record_listitem");
  // One digit, so the first item in the list is the record made last.
  EXPECT_THAT(pictures("game10_bh_"), SizeIs(1));
}

TEST_F(Digits, ThePadsButtonsLookTheSameWhileTheyAreDisabled) {
  open(GameSence10Write::createScene());
  std::vector<std::vector<Color>> disabled;
  for (const char* button : {"game10write_btn_clear", "game10write_btn_save"}) {
    // Nothing is written yet, so both buttons are still disabled here.
    disabled.push_back(pixelsIn(boxOf(button)));
  }
  scribble();
  // Compared inside EXPECT_TRUE, so a failure does not print every pixel of both boxes.
  EXPECT_TRUE(pixelsIn(boxOf("game10write_btn_clear")) == disabled[0]);
  EXPECT_TRUE(pixelsIn(boxOf("game10write_btn_save")) == disabled[1]);
}

TEST_F(Characters, ACardSpeaksTurnsRoundTheEndsAndLeadsBackToItsPlaceInTheList) {
  open(Game301GateSence::createScene(1));
  tapPicture("game301_1_pic");
  wait(1.1);
  EXPECT_EQ(music(), "game301_1.mp3");

  // Back from card 1 goes round to 48, the last, and forward from 48 to 1 again.
  goThrough("tumblekin_btn_prev");
  EXPECT_THAT(labels(), testing::IsSupersetOf({"48", "xuě", "雨", "11"}));
  EXPECT_EQ(settings().getInt("itemId_game301"), 48);
  // The word has to be over first, or the tap below could not be told from the same track still
  // playing.
  wait(20);
  EXPECT_EQ(music(), "");
  tapPicture("game301_48_anim");
  EXPECT_EQ(music(), "game301_48.mp3");
  tapPicture("tumblekin_btn_next");
  EXPECT_TRUE(shows("game301_1_pic"));

  open(GameSence301::createScene(17, false));
  goBack();
  // The list is scrolled so that the card just left stands in the middle.
  EXPECT_NEAR(placeOf("game301_17_pic").x, kViewCentre.x, 1);
}

TEST_F(Characters, TheStrokesAppearOneByOne) {
  open(GameSence301::createScene(3, false));
  // Half of a picture's 0.6 seconds, so that each look falls midway between two changes. The
  // fourth look finds the first picture again.
  wait(0.3);
  for (const int frame : {1, 2, 3, 1}) {
    EXPECT_TRUE(shows(concat("game301_3_anim", frame))) << frame;
    wait(0.6);
  }
}

TEST_F(Characters, AutoPlayTurnsTheCardAfterItsWordButNeverReplacesThePad) {
  open(GameSence301::createScene(1, true));
  ASSERT_TRUE(waitUntil([this] { return music() == "game301_1.mp3"; }, 1.1));
  ASSERT_TRUE(waitUntil([this] { return shows("game301_2_pic"); }, 5));

  wait(1.5);
  tapPicture("game301_game_btn_write");  // The voice stops, and the card's next tick is due during the fade.
  // Time enough for the turn to the next card, which would have replaced the pad.
  wait(5);
  EXPECT_EQ(scene(), "GameSence301Write");
}

TEST_F(Characters, SavedPagesAreListedNewestFirstOnTheirFramesAndLeadBackToTheCard) {
  for (const int id : {9, 5}) {
    open(GameSence301Write::createScene(id));
    writePage(301);
  }
  ASSERT_EQ(scene(), "GameSence301Record");
  // The page for 5 was saved after the one for 9, so it stands further left.
  EXPECT_LT(boxOf("game301_5_anim1").x, boxOf("game301_9_anim1").x);

  const Rect page = boxOf(dataFolder());
  // The page is laid so that the point 75 percent along its width and 40 percent along its height
  // meets the centre of its frame.
  const Vec2 padOnPage = page.origin() + page.size().percent(75, 40);
  EXPECT_NEAR((padOnPage - placeOf("game301write_userbg")).length(), 0, 0.1);

  tapPicture("game301_9_anim1");
  EXPECT_EQ(music(), "game301_9.mp3");
  tapPicture("btn_fallback");
  // Tapping the page of 9 only plays its word. Back still leads to card 5, the one whose pad
  // opened this list.
  EXPECT_TRUE(shows("game301_5_pic"));
}

TEST_F(Characters, APageThatIsGoneOrDoesNotDecodeLeavesAnEmptyFrame) {
  for (const int id : {1, 2, 3}) {
    open(GameSence301Write::createScene(id));
    writePage(301);
  }
  const std::vector<std::string> paths = column("t_font_game301", "file_path");
  std::filesystem::remove(paths.at(0));
  // The first page's file is gone and the second keeps 60 bytes, too few for a picture. Only the
  // third is whole.
  std::filesystem::resize_file(paths.at(1), 60);

  open(GameSence301Record::createScene(1));
  // All three rows keep their frames, while a single page is drawn.
  EXPECT_THAT(pictures("game301write_userbg"), SizeIs(3));
  EXPECT_THAT(pictures(dataFolder()), SizeIs(1));
}

TEST_F(Characters, PagesAreFreedWithTheirList) {
  open(GameSence301Write::createScene(1));
  writePage(301);
  // A weak pointer does not keep the texture alive, and the shared one that texture() returned is
  // gone after this statement. The count therefore shows the other owners alone.
  const std::weak_ptr<const Texture> page = texture(column("t_font_game301", "file_path").at(0));
  EXPECT_EQ(page.use_count(), 2) << "the cache and the list";
  goBack();
  EXPECT_TRUE(page.expired());
}

TEST_F(RecordLists, AnEmptyListShowsOnlyItsScenery) {
  // The scenes take different arguments, so each is wrapped in a lambda. Without captures it
  // converts to a plain function pointer.
  const std::vector<std::pair<ScenePtr (*)(), std::vector<std::string>>> lists{
      {[] { return GameSence10Record::createScene(); },
       {"game10_record_bg.png", "btn_fallback.png", "game10record_title.png"}},
      {[] { return GameSence301Record::createScene(1); }, {"game301_recordbg.png", "btn_fallback.png"}},
      {[] { return GameSence404Record::createScene(1, 1); }, {"game404recordbg.png", "btn_fallback.png"}},
      {[] { return GameSence501Record::createScene(1); }, {"game501recordbg.png", "btn_fallback4.png"}}};
  for (const auto& [create, scenery] : lists) {
    open(create());
    std::vector<std::string> shown;
    // Labels are listed by their text, so a stray title would break the exact comparison too.
    for (const ShownNode& node : nodes()) shown.push_back(node.picture.value_or(node.text.value_or("")));
    EXPECT_EQ(shown, scenery) << scene();
  }
}

TEST_F(RecordLists, ATitleIsShownWholeAtItsSizeHoweverLong) {
  const std::string longTitle = "写字-> 2024-12-31 23:59 写字-> 2024-12-31 23:59";
  // Puts the rows straight into the database, as that leaves the titles free to choose.
  withRecords([&](SqliteManager& records) {
    records.createTable_font_game301();
    records.insertTable_font_game301(1, "写字", "");
    records.insertTable_font_game301(2, longTitle, "");
  });
  open(GameSence301Record::createScene(1));
  const Rect item = boxOf("game301_gate_listbg");
  for (const std::string& title : {longTitle, std::string("写字")}) {
    const Rect shown = boxOfText(title);
    // A label made here from the same text at size 15 gives the measure, so a title that was
    // shrunk, wrapped or cut would differ.
    EXPECT_EQ(shown.size(), Label(title, {.size = 15}).size()) << title;
    EXPECT_NEAR(shown.centre().y, item.y + item.height * 0.94f, 0.5f) << title;
  }
  EXPECT_GT(boxOfText(longTitle).width, item.width) << "a title that the item cannot hold";
}

TEST_F(Letters, TheLetterChosenLastIsWrittenListedAndRemembered) {
  open(GameSence501Table::createScene(8));
  // Two letters are tapped, neither of them the 8 that the table opened at, so the 9 found in all
  // later checks can only come from the last tap.
  tapPicture("game501_obj_7.png");
  tapPicture("game501_obj_9.png");
  EXPECT_THAT(takeEffects(), ElementsAre("game501_obj_7.mp3", "game501_obj_9.mp3"));
  // The chosen letter looks like the others: the table shows only its items, their letters and its buttons.
  for (const ShownNode& node : nodes()) {
    EXPECT_THAT(*node.picture, testing::AnyOf(StartsWith("game501_gametable_"), StartsWith("game501_obj_"),
                                              Eq("btn_fallback4.png")));
  }
  goThrough("game501_gametable_btn_write");
  writePage(501);
  ASSERT_EQ(scene(), "GameSence501Record");

  takeEffects();
  tapPicture("game501_bh_9.jpg");
  EXPECT_THAT(takeEffects(), ElementsAre("game501_obj_9.mp3"));

  goBack();
  // The table comes back centred on the chosen letter, not on the one it was first opened with.
  EXPECT_NEAR(placeOf("game501_obj_9.png").x, kViewCentre.x, 1);
  goBack();
  EXPECT_EQ(scene(), "GateSence");
  EXPECT_EQ(settings().getInt("itemId_game501"), 9);
}

TEST_F(Letters, DraggingTheTableBringsInFurtherLettersAndChoosesNone) {
  // There is no letter -4, so the table starts at its first one.
  open(GameSence501Table::createScene(-4));
  EXPECT_TRUE(shows("game501_obj_1.png"));
  // Pressed, moved and released in single steps, so that the table can be looked at while the
  // finger is still down.
  down({700, 200});
  move({100, 200});
  EXPECT_TRUE(shows("game501_obj_8.png"));
  up({100, 200});
  // A press that has moved the table does not count as a tap on a letter, so no letter is spoken.
  EXPECT_THAT(takeEffects(), IsEmpty());
}

}  // namespace
}  // namespace park
