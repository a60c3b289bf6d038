/*
 * Tests the two scenes of the poem game. In the quiz, characters are dragged from the right half
 * into slots, and the sound of a drop tells how it was judged. In the recitation, the rows are
 * spoken one after another, and the music that is playing tells which row it is. Both scenes keep
 * the current poem in the same setting, which is how the way back finds it.
 */
#include "games/learning/poems/poem_quiz_scene.h"
#include "games/learning/poems/recitation_scene.h"
#include "support/game_test.h"

namespace park {
namespace {

class PoemQuiz : public GameTest {
 protected:
  Vec2 slot(int index) const { return pictures("game401_font_bg")[index].box.centre(); }

  /// Where a copy of the character lies on the right half.
  Vec2 loose(const std::string& character) const {
    // A poem may hold a character more than once, so copies on the left half are passed over: they
    // have been placed already.
    for (const ShownNode& shown : nodes()) {
      if (shown.text == character && shown.box.x > 400) return shown.box.centre();
    }
    throw std::runtime_error("no loose " + character);
  }

  /// The last sound that the drop makes.
  std::string drop(Vec2 from, Vec2 to) {
    // Picking a character up makes a sound too, so the verdict is the last one in the list.
    drag(from, to, 2);
    return takeEffects().back();
  }

  void solve(int id) {
    int index = 0;
    // The characters come in reading order, so the first goes to slot 0, the second to slot 1 and
    // so on.
    for (const std::string& character : Poem(id).characters) drag(loose(character), slot(index++), 1);
  }
};

TEST_F(PoemQuiz, EveryPoemCanBeFinishedAndLeadsToTheNext) {
  open(Game401GateSence::createScene(1));
  tap(boxOfText("静夜思").centre());
  for (int id = 1; id <= kPoems; ++id) {
    settle();
    ASSERT_EQ(settings().getInt("itemId_game401"), id);
    solve(id);
    ASSERT_EQ(takeEffects().back(), "game401_gate_success.mp3");
    tapPicture("game401_gamebtn_next");
  }
  // The next button of the last poem leads round to the first.
  EXPECT_EQ(settings().getInt("itemId_game401"), 1);
}

TEST_F(PoemQuiz, ThePoemsOfTheListAreScrollsThatShowTheirNumberTitleAndAuthor) {
  open(Game401GateSence::createScene(40));
  for (const ShownNode& node : nodes()) {
    if (node.picture) {
      EXPECT_THAT(*node.picture,
                  testing::AnyOf("game401_gatebg.png", "game401_gate_listbg.png", "btn_fallback3.png"));
    }
  }
  EXPECT_THAT(labels(), testing::AllOf(Contains("40"), Contains(Poem(40).title), Contains(Poem(40).author)));
}

TEST_F(PoemQuiz, TheLowestOverlappedSlotDecides) {
  open(GameSence401::createScene(1, true));
  // The poem begins with 床前, so 前 belongs in slot 1. Dropped across slots 0 and 1 it is judged
  // against slot 0 and is wrong, while 床 dropped at the same point is right and moves to the
  // centre of slot 0.
  const Vec2 betweenFirstTwo = (slot(0) + slot(1)) / 2;
  EXPECT_EQ(drop(loose("前"), betweenFirstTwo), "game401_answer_wrong.mp3");
  EXPECT_EQ(drop(betweenFirstTwo, slot(1)), "game401_answer_right.mp3");
  EXPECT_EQ(drop(loose("床"), betweenFirstTwo), "game401_answer_right.mp3");
  wait(1);
  EXPECT_EQ(boxOfText("床").centre(), slot(0));
  // Slot 0 is filled by now, and a drop on a filled slot has a sound of its own.
  EXPECT_EQ(drop(loose("光"), slot(0)), "game401_wrong.mp3");
}

TEST_F(PoemQuiz, ACharacterDroppedOnAButtonReturnsToWhereItsDragBegan) {
  open(GameSence401::createScene(1, true));
  const Vec2 parked = percent(50, 90);
  drag(loose("霜"), parked);
  for (const char* button : {"btn_fallback2", "game401_btn_prev", "game401_btn_answer", "game401_btn_next"}) {
    drag(parked, placeOf(button));
    EXPECT_EQ(boxOfText("霜").centre(), parked) << button;
  }
}

TEST_F(PoemQuiz, ASecondFingerLeavesTheDragAlone) {
  open(GameSence401::createScene(1, true));
  down(loose("床"));
  down(loose("光"), 1);
  // Slot 4 is the right one for 光, so if the second finger could drag, it would add sounds of its
  // own to the list.
  move(slot(4), 1);
  up(slot(4), 1);
  move(slot(0));
  up(slot(0));
  EXPECT_THAT(takeEffects(), ElementsAre("ef_btn.mp3", "game401_answer_right.mp3"));
}

TEST_F(PoemQuiz, OnlyThePanelReactsAfterTheWinAndItsWayBackClicksOnce) {
  open(GameSence401::createScene(1, true));
  // Going back from poem 1 leads to poem 40.
  goThrough("game401_btn_prev");
  solve(40);
  takeEffects();
  // The poem's own buttons stay in view under the backdrop, and answer no more where no button of the panel
  // lies over them.
  EXPECT_THAT(drawnAfter("resultbg"),
              ElementsAre("game401_img_win.png", "game401_gamebtn_back.png", "game401_gamebtn_refresh.png",
                          "game401_gamebtn_next.png", "game401_gamebtn_study.png"));
  const std::vector<ShownNode> panelButtons = pictures("game401_gamebtn_");
  ASSERT_EQ(pictures("game401_btn_").size(), 3u);
  for (const ShownNode& button : pictures("game401_btn_")) {
    const Vec2 place = button.box.centre();
    if (std::ranges::none_of(panelButtons, [&](const ShownNode& on) { return on.box.contains(place); }))
      tap(place);
  }
  tap(kBackButtonPlace);
  tapPicture("game401_gamebtn_back");
  // A single click for all of the taps above means that the poem's buttons and the scene's back
  // button stayed silent.
  EXPECT_THAT(takeEffects(), ElementsAre("ef_btn.mp3"));
  settle();
  EXPECT_EQ(scene(), "Game401GateSence");
  EXPECT_TRUE(kView.contains(boxOfText(Poem(40).title).centre()));
}

class PoemRecitation : public GameTest {
 protected:
  void togglePlay() { tap(percent(87, 46)); }

  // Waits for a clip other than the one playing at the call. It must therefore be called before
  // the awaited clip begins, or it would skip to the one after.
  std::string nextClip() {
    const std::string before = music();
    EXPECT_TRUE(waitUntil([&] { return !music().empty() && music() != before; }, 5));
    return music();
  }
};

TEST_F(PoemRecitation, RecitesRoundAndRoundAndRepeatsAnInterruptedRow) {
  open(GameSence401Study::createScene(2));
  togglePlay();
  for (const char* row :
       {"title", "author", "content1", "content2", "content3", "content4", "title", "author"}) {
    EXPECT_EQ(nextClip(), concat("game401_shi_2_", row, ".mp3"));
  }
  // The pause comes while the author is being spoken, so that row has to be said again from its
  // start.
  togglePlay();
  wait(3);
  EXPECT_EQ(music(), "");
  togglePlay();
  EXPECT_EQ(nextClip(), "game401_shi_2_author.mp3");
}

TEST_F(PoemRecitation, APauseBeforeAnyRowHasBegunStepsNothingBack) {
  open(GameSence401Study::createScene(2));
  // Play, pause and play again, all before the title has begun: a step back here would leave the
  // first row.
  for (int i = 0; i < 3; ++i) togglePlay();
  EXPECT_EQ(nextClip(), "game401_shi_2_title.mp3");
}

TEST_F(PoemRecitation, ATappedRowIsSpokenOnceAndEndsTheRecital) {
  open(GameSence401Study::createScene(1));
  togglePlay();
  tap(boxOfText("疑是地上霜").centre());
  EXPECT_EQ(music(), "game401_shi_1_content2.mp3");
  wait(6);
  EXPECT_EQ(music(), "");
  EXPECT_TRUE(shows("gamestudy_btn_play"));
  togglePlay();
  // The recital resumes from the tapped row, not from the one that the tap interrupted.
  EXPECT_EQ(nextClip(), "game401_shi_1_content2.mp3");
}

TEST_F(PoemRecitation, BackOpensTheQuizAtThePoemThatWasTurnedTo) {
  open(GameSence401::createScene(1, true));
  // From poem 1 to its recitation, there back to poem 40, and then to the quiz, which has to open
  // at 40.
  for (const char* button : {"game401_btn_answer", "gamestudy_btn_prev", "gamestudy_btn_back"}) {
    goThrough(button);
  }
  EXPECT_EQ(scene(), "GameSence401");
  EXPECT_EQ(settings().getInt("itemId_game401"), 40);
  EXPECT_EQ(music(), "bgmusic_game401.mp3");
}

}  // namespace
}  // namespace park
