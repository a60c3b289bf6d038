/*
 * Plays the balloon challenges from the spoken rule to the result picture, checking time limits,
 * repeated touches, overlapping balloons and scoring. A challenge waits for a first tap, then runs
 * against its clock until it is won or failed, and the helpers follow that order: start, wait for
 * a clock reading, tap, look at the result. Since many boards are random, the tests read colours,
 * numbers and sums from the screen before they choose where to tap. Time is often taken from the
 * shown clock, so that the limits are tested to a tenth of a second.
 */
#include <array>
#include <cstdio>
#include <functional>

#include "games/quickplay/challenges/balloon_challenge_scenes.h"
#include "games/quickplay/number_games/number_game_scenes.h"
#include "quickplay_test.h"

namespace park {
namespace {

constexpr Vec2 kMiddleBalloon = percent(50, 40);
constexpr Color kRed{244, 39, 68};

// Shares the starting, clock reading and result checks for the challenges of both picture
// families, 582 and 580.
class Challenges : public QuickplayTest {
 protected:
  void start(int number) { start(createBalloonChallenge(number, number)); }

  // The first tap only starts the game; it goes to the empty sky so that it cannot be meant for a
  // balloon. The sounds of the rule and the start are dropped here.
  void start(ScenePtr scene) {
    play(std::move(scene));
    tap(kEmptySky);
    takeEffects();
  }

  bool won() const { return shows("game582_gamewin") || shows("game580_gamewin"); }
  bool failed() const { return shows("game582_gamefail") || shows("game580_gamefail"); }
  // Long enough for the clock to take its next step, which is when a time limit is judged.
  void tick() { frames(4); }

  /// The clock is the label that is padded with spaces.
  const Label* clockLabel() const {
    for (const ShownNode& shown : nodes()) {
      if (shown.text && shown.text->starts_with(' ')) return static_cast<const Label*>(shown.node);
    }
    return nullptr;
  }

  std::string clock() const {
    const Label* const label = clockLabel();
    // Without a clock on the screen the text is empty, which lets a test wait for the clock to
    // appear.
    return label ? label->text().substr(label->text().find_first_not_of(' ')) : "";
  }

  void waitForClock(std::string_view seconds) {
    // A failed assertion leaves only this helper; the test that called it is marked as failed but
    // goes on.
    ASSERT_TRUE(waitUntil([&] { return clock() == seconds; }, 90)) << "the clock never showed " << seconds;
  }

  std::vector<ShownNode> balloons(int color) const { return pictures(concat("game582_ballon", color)); }

  void tapBalloons(std::initializer_list<int> colors) {
    for (const int color : colors) {
      // The balloons of one colour are listed before the first is tapped, so one that changes
      // colour under a tap is not tapped again for that colour.
      for (const ShownNode& balloon : balloons(color)) tap(balloon.box.centre());
    }
  }

  // Compares the labels with the texts of the six colour names, so it works in whichever language
  // is loaded. It returns 0 when no label is a colour name.
  int colorOfWord() const {
    const std::vector<std::string> shown = labels();
    for (int color = 1; color <= 6; ++color) {
      if (std::ranges::count(shown, texts().get(concat("game582_color", color)))) return color;
    }
    return 0;
  }

  /// The result lies over all that the game showed, which stays where it was; only the back button is above.
  void expectResultOverAll() const {
    using testing::EndsWith;
    EXPECT_THAT(drawnAfter("resultbg"),
                ElementsAre(testing::AnyOf(EndsWith("_gamewin.png"), EndsWith("_gamefail.png")),
                            EndsWith("_playagain.png"), testing::StartsWith("btn_fallback")))
        << scene();
  }

  /// The shown labels that the result picture overlaps, each with the strongest alpha of the picture over it.
  std::vector<std::pair<std::string, int>> inkOverLabels() const {
    const std::vector<ShownNode> shown = nodes();
    const auto result = std::ranges::find_if(shown, [](const ShownNode& node) {
      return node.picture &&
             (node.picture->ends_with("_gamewin.png") || node.picture->ends_with("_gamefail.png"));
    });
    // Without a result picture nothing can be covered, so a caller must also check that the list
    // is long enough.
    if (result == shown.end()) return {};
    std::vector<std::pair<std::string, int>> covered;
    for (const ShownNode& label : shown) {
      // Cleared labels are skipped, since they have a place but nothing to read.
      if (label.text && !label.text->empty() && label.box.intersects(result->box))
        covered.emplace_back(*label.text, inkOver(*result, label.box));
    }
    return covered;
  }

  void judgeSums(int times, bool rightly) {
    for (int i = 0; i < times; ++i) {
      int a = 0, b = 0, shown = 0;
      // The sum must be the last label drawn. Anything else there fails to parse and ends the
      // helper.
      ASSERT_EQ(std::sscanf(labels().back().c_str(), "%d+%d=%d", &a, &b, &shown), 3);
      // The left balloon says true, the right one false. For 2+3=6 a right answer taps 65 and a
      // deliberate slip taps 35.
      tap(percent((a + b == shown) == rightly ? 35 : 65, 25));
    }
  }
};

TEST_F(Challenges, EachStatesItsRuleStartsOnAnyTapAndLeadsBackToItsPage) {
  for (int number = 1; number <= kBalloonChallenges; ++number) {
    SCOPED_TRACE(number);
    takeEffects();
    open(createBalloonChallenge(number, number));
    // Nothing may start by itself, however long the player takes over the rule.
    wait(7);
    EXPECT_EQ(music(), "");
    const std::size_t before = pictures("game582_ballon").size();
    // This tap lands on a balloon on purpose: it has to start the game without popping anything.
    tapPicture("game582_ballon");
    EXPECT_THAT(takeEffects(), ElementsAre(concat("game582_ask", number, ".mp3"), "game582_start.mp3"));
    EXPECT_EQ(pictures("game582_ballon").size(), before);
    EXPECT_THAT(labels(), Not(Contains(texts().get("game582_areYouReady"))));

    back();
    EXPECT_EQ(scene(), "Game582GateSence");
    EXPECT_EQ(settings().getInt("pageNo_game582"), number <= 8 ? 1 : 2);
  }
}

TEST_F(Challenges, TheClocksTurnRedAndRunOutOnTime) {
  struct Case {
    ScenePtr (*create)(int id);
    const char* first;
    // The last reading still in black; one step later the clock must be red.
    const char* lastBlack;
    // Two of the clocks fail the player as soon as they show 0.0, the others one step later, which
    // leaves room for a last tap or a final judgement.
    bool failsAtZero = false;
  };
  for (const auto& [create, first, lastBlack, failsAtZero] :
       std::vector<Case>{{&GameSence582::createScene, "29.9", "3.0"},
                         {&GameSence582_3::createScene, "5.9", "1.0"},
                         {&GameSence582_4::createScene, "5.9", "1.0"},
                         {&GameSence582_6::createScene, "14.9", "5.0"},
                         {&GameSence582_8::createScene, "29.9", "5.0"},
                         {&GameSence582_12::createScene, "14.9", "5.0", true},
                         {&GameSence582_13::createScene, "14.9", "5.0", true},
                         {&GameSence582_14::createScene, "29.9", "5.0"},
                         {&GameSence582_15::createScene, "29.9", "5.0"},
                         {&GameSence582_16::createScene, "9.9", "3.0"},
                         {&GameSence580_5::createScene, "9.9", "3.0"},
                         {&GameSence580_6::createScene, "59.9", "3.0"}}) {
    start(create(1));
    SCOPED_TRACE(scene());
    // The clock may get its text only on the first step, so it is given a moment to show up.
    waitUntil([&] { return !clock().empty(); }, 0.1);
    EXPECT_EQ(clock(), first);
    waitForClock(lastBlack);
    EXPECT_EQ(clockLabel()->color(), kBlack);
    tick();
    EXPECT_EQ(clockLabel()->color(), kRed);
    EXPECT_GT(clockLabel()->viewBox().right(), 60);
    waitForClock("0.0");
    EXPECT_EQ(failed(), failsAtZero);
    tick();
    EXPECT_TRUE(failed());
    EXPECT_EQ(clock(), "0.0");
  }
}

TEST_F(Challenges, OnceDecidedOnlyPlayAgainAndBackAnswer) {
  start(2);
  // Tapping before the change fails the game. The second touch of the same moment and all later
  // ones must not add a second sound or panel.
  touchAtOnce({kMiddleBalloon, kMiddleBalloon});
  wait(10);
  tap(kMiddleBalloon);
  EXPECT_THAT(takeEffects(), ElementsAre("game582_gamefail.mp3"));
  EXPECT_EQ(pictures("resultbg").size(), 1u);
  EXPECT_TRUE(shows("game582_ballon"));
  expectResultOverAll();

  goThrough("game582_playagain");
  EXPECT_EQ(scene(), "GameSence582_2");
  EXPECT_FALSE(failed());
  EXPECT_THAT(takeEffects(), ElementsAre("ef_btn.mp3", "game582_ask2.mp3"));
  tapPicture("btn_fallback");
  EXPECT_EQ(scene(), "Game582GateSence");
}

TEST_F(Challenges, PoppingAllWinsEvenAtTheLastTickAndNoBalloonCountsTwice) {
  start(1);
  std::vector<ShownNode> all = pictures("game582_ballon");
  ASSERT_EQ(all.size(), 27u);
  const Vec2 last = all.back().box.centre();
  all.pop_back();
  // Every balloon but the last gets two touches at once, and 26 sounds for 26 balloons show that
  // the second touch is ignored.
  for (const ShownNode& balloon : all) touchAtOnce({balloon.box.centre(), balloon.box.centre()});
  EXPECT_EQ(takeEffects().size(), 26u);

  waitForClock("0.0");
  EXPECT_FALSE(won());
  // With 0.0 on the clock the game is still open, so popping the last balloon now wins at the next
  // step.
  tap(last);
  tick();
  EXPECT_TRUE(won());
  EXPECT_THAT(takeEffects(), ElementsAre("ef_gamebtn.mp3", "game582_gamewin.mp3"));
}

TEST_F(Challenges, WithEffectsOffTheVoicesStayAndOnlyTheTapsGoQuiet) {
  // Switched on again however the test ends.
  const struct EffectsOff {
    // Restoring the switch in the destructor covers a failed assertion too, which would leave the
    // test early and keep the effects off for later tests.
    EffectsOff() { GameUtil::isEffectOpen = false; }
    ~EffectsOff() { GameUtil::isEffectOpen = true; }
  } effectsOff;
  play(GameSence580_5::createScene(5));
  tap(kEmptySky);
  tapTimes(percent(30, 40), 5);
  tapTimes(percent(70, 40), 5);
  tick();
  EXPECT_TRUE(won());
  tapPicture("game580_playagain");
  // Ten taps on balloons and one on the button leave no sound of their own; only the voices and
  // the repeated rule are heard.
  EXPECT_THAT(takeEffects(), ElementsAre("game580_ask5.mp3", "game580_start.mp3", "game580_nizhenbang.mp3",
                                         "game580_ask5.mp3"));
  settle();

  play(GameSence580_6::createScene(6));
  tap(kEmptySky);
  judgeSums(1, true);
  judgeSums(1, false);
  // The right answer still sounds ef_btn.mp3 here although effects are off, and the slip still
  // gets its voice.
  EXPECT_THAT(takeEffects(), ElementsAre("game580_start.mp3", "ef_btn.mp3", "game580_bad.mp3"));

  start(7);
  waitForClock("5.0");
  tapPicture("game582_ballon");
  EXPECT_TRUE(won());
  EXPECT_THAT(takeEffects(), ElementsAre("game582_gamewin.mp3"));
}

TEST_F(Challenges, TheReactionMustComeWithinASecondAndAHalfOfTheChange) {
  start(2);
  wait(2.8);
  // After 2.8 seconds the balloon is still blue, and the clock that measures the reaction has yet
  // to reach its limit.
  EXPECT_EQ(balloons(kBlueBalloon).size(), 1u);
  waitForClock("1.4");
  EXPECT_EQ(balloons(kRedBalloon).size(), 1u);
  tap(kMiddleBalloon);
  EXPECT_TRUE(won());

  start(2);
  // Reaching 1.5 without a tap is already too late, while 1.4 above was still in time.
  waitForClock("1.5");
  EXPECT_TRUE(failed());
}

TEST_F(Challenges, ThreeTapsPopABalloonAndAFourthIsIgnored) {
  start(3);
  touchAtOnce(std::vector(4, percent(25, 40)));
  tapTimes(percent(50, 40), 3);
  tapTimes(percent(75, 40), 2);
  tick();
  // The counters run down from three: the first stays at 0 in spite of its fourth touch, and the
  // third shows 1 after two taps.
  EXPECT_THAT(labels(), ElementsAre(testing::_, "0", "0", "1"));
  EXPECT_FALSE(won());
  tap(percent(75, 40));
  tick();
  EXPECT_TRUE(won());
}

TEST_F(Challenges, WhereBalloonsOverlapAPoppedOnePassesTheTapToTheNextUnderIt) {
  start(1);
  std::vector<ShownNode> grid = pictures("game582_ballon");
  const Vec2 first = grid[0].box.centre();
  tap(first);
  // Puts a second balloon where the first was popped. The same tap must now reach it, leaving 25
  // of 27.
  moveTo(grid[1], first);
  tap(first);
  EXPECT_THAT(takeEffects(), ElementsAre("ef_gamebtn.mp3", "ef_gamebtn.mp3"));
  EXPECT_EQ(pictures("game582_ballon").size(), 25u);

  start(3);
  const std::vector<ShownNode> three = pictures("game582_ballon");
  tapTimes(percent(25, 40), 3);
  moveTo(three[1], percent(25, 40));
  tap(percent(25, 40));
  // The popped balloon stays at 0 and passes the tap on, so the middle counter falls from 3 to 2.
  EXPECT_THAT(labels(), ElementsAre(testing::_, "0", "2", "3"));
}

TEST_F(Challenges, FiveAndFiveWinsAndASixthTapFails) {
  for (const auto create : {&GameSence582_4::createScene, &GameSence580_5::createScene}) {
    for (const int leftTaps : {5, 6}) {
      start(create(4));
      // Four taps on the right come first and the fifth last. With five on the left that final tap
      // wins; with six the game is lost before it, and it changes nothing.
      tapTimes(percent(70, 40), 4);
      tapTimes(percent(30, 40), leftTaps);
      tap(percent(70, 40));
      tick();
      EXPECT_EQ(won(), leftTaps == 5) << scene();
      EXPECT_EQ(failed(), leftTaps == 6) << scene();
      EXPECT_THAT(labels(), Contains(int2str(leftTaps))) << scene();
      expectResultOverAll();
    }
  }
}

TEST_F(Challenges, OnlyGreenBalloonsMayBePopped) {
  start(5);
  for (int popped = 0; popped < 3; ++popped) {
    ASSERT_TRUE(waitUntil([&] { return !balloons(kGreenBalloon).empty(); }, 60));
    // Guards against double counting: if both touches counted, two rounds would make four pops and
    // win before the third.
    EXPECT_FALSE(won());
    const Vec2 place = balloons(kGreenBalloon).front().box.centre();
    touchAtOnce({place, place});
    wait(0.6);
    // The place is tapped once more after the pop has had time to finish, and this must not count
    // as a wrong balloon.
    tap(place);
  }
  EXPECT_TRUE(won());

  start(5);
  tap(kMiddleBalloon);
  EXPECT_TRUE(failed());
}

TEST_F(Challenges, ABoardOfEitherColourWinsWhenTimeIsOut) {
  for (const int flipped : {kRedBalloon, kBlueBalloon}) {
    start(6);
    // A tapped balloon changes to the other colour, so tapping all of one colour makes the board
    // uniform. Either colour will do, but the win comes only when time is out.
    tapBalloons({flipped});
    waitForClock("0.0");
    EXPECT_FALSE(won());
    tick();
    EXPECT_TRUE(won());
  }
}

TEST_F(Challenges, TheDriftingBalloonMustBeHitInsideItsWindow) {
  // This clock counts upwards. 4.9 is too early, 5.0 and 6.5 are the first and last readings that
  // win, and the step after 6.5 fails with the clock standing still.
  for (const auto& [seconds, wins] : {std::pair{"4.9", false}, {"5.0", true}, {"6.5", true}}) {
    start(7);
    waitForClock(seconds);
    tapPicture("game582_ballon");
    EXPECT_EQ(won(), wins) << seconds;
    EXPECT_EQ(failed(), !wins) << seconds;
  }
  start(7);
  waitForClock("6.5");
  tick();
  EXPECT_TRUE(failed());
  EXPECT_EQ(clock(), "6.5");
}

TEST_F(Challenges, SortingByColourSparesThreeAndWaitsForTheClock) {
  start(8);
  // Colours 1, 5 and 6 are left alone. Even with the sorting done, the win waits for the clock.
  tapBalloons({2, 3, 4, 7});
  waitForClock("0.0");
  EXPECT_FALSE(won());
  tick();
  EXPECT_TRUE(won());

  for (const int spared : {1, 5, 6}) {
    // The board is random and may lack the colour to be tested, so the game is opened again until
    // it holds one.
    do start(8);
    while (balloons(spared).empty());
    tap(balloons(spared).front().box.centre());
    EXPECT_TRUE(failed()) << spared;
  }
}

TEST_F(Challenges, TheBalloonIsTappedWhileTheWordNamesItsColour) {
  start(9);
  waitForClock("1.4");
  // The balloon's own colour must be the one that the word names, not merely a tap that happens to
  // be accepted.
  EXPECT_EQ(balloons(colorOfWord()).size(), 1u);
  tapPicture("game582_ballon");
  EXPECT_TRUE(won());

  start(9);
  waitForClock("1.5");
  EXPECT_TRUE(failed());

  start(9);
  // At the start the word and the balloon do not match yet, so this tap is wrong.
  tapPicture("game582_ballon");
  EXPECT_TRUE(failed());
}

TEST_F(Challenges, TwoBalloonsAreTappedWhileTheyAreAlike) {
  start(10);
  const auto alike = [&] {
    const std::vector<ShownNode> pair = pictures("game582_ballon");
    return pair[0].picture == pair[1].picture;
  };
  // Waits until both show the same picture. Then either balloon may be tapped; the right one is
  // used here, while the early tap below goes to the left.
  ASSERT_TRUE(waitUntil(alike, 60));
  tap(percent(65, 40));
  EXPECT_TRUE(won());

  start(10);
  tap(percent(35, 40));
  EXPECT_TRUE(failed());
}

TEST_F(Challenges, BothFlightsShareOneBudget) {
  const auto tapTheFlyingBalloon = [&] {
    for (const ShownNode& balloon : balloons(kRedBalloon)) {
      // Skips balloons that wait at 10 percent of the width, where a tap would fail the game.
      if (balloon.box.centre().x > percent(11, 0).x)
        touchAtOnce({balloon.box.centre(), balloon.box.centre()});
    }
  };
  for (const bool hitsSecond : {true, false}) {
    start(11);
    waitForClock("1.0");
    tapTheFlyingBalloon();
    wait(1.8);
    // The clock stands still between the flights. The second one goes on from 1.0 instead of
    // starting afresh, so a hit at 0.1 wins and one at 0.0 is too late.
    EXPECT_EQ(clock(), "1.0");
    waitForClock(hitsSecond ? "0.1" : "0.0");
    tapTheFlyingBalloon();
    EXPECT_EQ(won(), hitsSecond);
    EXPECT_EQ(failed(), !hitsSecond);
  }
  // Tries both waiting places: a balloon that has not taken off may not be tapped.
  for (const float y : {50, 20}) {
    start(11);
    tap(percent(10, y));
    EXPECT_TRUE(failed());
  }
}

TEST_F(Challenges, NumbersPopInOrderHoweverQuicklyAndOneSlipFails) {
  for (const int number : {12, 13}) {
    open(createBalloonChallenge(number, number));
    // The numbers stay hidden until the first tap, so nobody can study them before the clock runs.
    EXPECT_THAT(numbersUpwards(), IsEmpty());

    start(number);
    const std::vector<Vec2> order = number == 12 ? numbersUpwards() : numbersDownwards();
    EXPECT_EQ(std::ssize(order), number == 12 ? 7 : 8);
    touchAtOnce({order[0]});
    // The whole order arrives in one moment, including the first number again, which is already
    // popped and must not count as a slip.
    touchAtOnce(order);
    EXPECT_TRUE(won());
    expectResultOverAll();
    // Longer than the whole clock of 14.9 seconds, so a timer that kept running after the win
    // would show up as a failure.
    wait(16);
    EXPECT_FALSE(failed());

    start(number);
    // The fourth smallest of seven or eight numbers is first in neither direction, so it is a slip
    // in both games.
    tap(numbersUpwards()[3]);
    EXPECT_TRUE(failed());
  }
}

TEST_F(Challenges, TenNamedColoursWinWithOneAnswerToAWord) {
  for (const int answers : {9, 10}) {
    start(14);
    const int first = colorOfWord();
    // Taps a wrong colour and then the right one; for word 6 the wrong one is 1. The first answer
    // uses up the word, so only the bad voice is heard.
    tapBalloons({first % 6 + 1, first});
    EXPECT_THAT(takeEffects(), ElementsAre("game582_bad.mp3"));
    for (int i = 0; i < answers; ++i) {
      const int previous = colorOfWord();
      // A word takes one answer, so the next can only be given after the word has changed.
      ASSERT_TRUE(waitUntil([&] { return colorOfWord() != previous; }, 1));
      // The second tap on the same colour must not count, or nine words would already reach the
      // target of ten.
      tapBalloons({colorOfWord(), colorOfWord()});
    }
    EXPECT_THAT(labels(), Contains(concat('(', answers, "/10)")));
    waitForClock("0.0");
    const int lastWord = colorOfWord();
    tick();
    EXPECT_EQ(won(), answers == 10);
    EXPECT_EQ(failed(), answers == 9);
    // The final score and the last word stay where they were, under the result.
    EXPECT_THAT(labels(), Contains(concat('(', answers, "/10)")));
    EXPECT_EQ(colorOfWord(), lastWord);
    expectResultOverAll();
  }
}

TEST_F(Challenges, WhereBalloonsOverlapEachOfThemAnswers) {
  start(14);
  const int word = colorOfWord();
  const int other = word % 6 + 1;
  // Lays a wrong balloon over the right one, so that a single tap gives both answers.
  moveTo(balloons(other).at(0), balloons(word).at(0).box.centre());
  tap(balloons(word).at(0).box.centre());
  EXPECT_THAT(takeEffects(), testing::UnorderedElementsAre("ef_btn.mp3", "game582_bad.mp3"));
  EXPECT_THAT(labels(), Contains("(1/10)"));

  start(15);
  const std::vector<ShownNode> pair = pictures("game582_ballon");
  moveTo(pair[1], pair[0].box.centre());
  int score = 0;
  for (int i = 0; i < 8; ++i) {
    int a = 0, b = 0, shown = 0;
    ASSERT_EQ(std::sscanf(labels().back().c_str(), "%d+%d=%d", &a, &b, &shown), 3);
    const bool isTrue = a + b == shown;
    tap(pair[0].box.centre());
    // Both judge the sum under which the finger came down: one of them is right.
    EXPECT_THAT(takeEffects(), isTrue ? ElementsAre("ef_gamebtn.mp3", "game582_bad.mp3")
                                      : ElementsAre("game582_bad.mp3", "ef_gamebtn.mp3"));
    // The balloon for true answers first. On a true sum it adds a point and the other takes it
    // away. On a false sum the loss comes first and stops at zero, so a score of 0 becomes 1 and a
    // score of 1 stays 1.
    score = isTrue ? score : std::max(0, score - 1) + 1;
    EXPECT_THAT(labels(), Contains(concat('(', score, "/10)")));
  }
}

TEST_F(Challenges, OnlyThePointsThatStandAtTheEndOfTheSumsCount) {
  for (const auto create : {&GameSence582_15::createScene, &GameSence580_6::createScene}) {
    for (const int lateSlips : {0, 1}) {
      start(create(6));
      // Two slips at the start cannot push the score below zero, so ten right answers still reach
      // 10. A late slip brings it down to 9 and loses the game.
      judgeSums(2, false);
      judgeSums(10, true);
      judgeSums(lateSlips, false);
      EXPECT_THAT(labels(), Contains(concat('(', 10 - lateSlips, "/10)")));
      waitForClock("0.0");
      // Ten points are not a win before the time is out, because a slip could still take one away.
      EXPECT_FALSE(won());
      tick();
      EXPECT_EQ(won(), lateSlips == 0) << scene();
      EXPECT_EQ(failed(), lateSlips == 1) << scene();
      // The clock, the last sum and the final score stay where they were, under the result.
      EXPECT_THAT(labels(), AllOf(Contains(testing::EndsWith("0.0")), Contains(testing::HasSubstr("=")),
                                  Contains(concat('(', 10 - lateSlips, "/10)"))));
      expectResultOverAll();
    }
  }
}

TEST_F(Challenges, TheResultPictureLeavesTheScoreWordAndSumUnderItInSight) {
  const auto nameTenColours = [this] {
    for (int i = 0; i < kChallengeTarget; ++i) {
      const int word = colorOfWord();
      tapBalloons({word});
      // Waits for the next word, since a second answer to the same one would not count.
      ASSERT_TRUE(waitUntil([&] { return colorOfWord() != word; }, 1.1));
    }
  };
  const auto judgeTenSums = [this] { judgeSums(kChallengeTarget, true); };
  const auto tapWhileTheWordIsRight = [this] {
    // At 1.4 the word names the balloon's colour and there is still time to tap.
    waitForClock("1.4");
    tapPicture("game582_ballon");
  };
  const auto popAllInOrder = [this] {
    for (const Vec2 number : numbersUpwards()) tap(number);
  };
  struct Case {
    ScenePtr (*create)(int id);
    /// What a winner does; a loser does nothing.
    std::function<void()> win;
    /// The least number of those that lie partly under the picture, won and lost: a longer score reaches
    /// further, and a popped balloon's number is gone.
    std::array<std::size_t, 2> labelsUnder;
  };
  const std::vector<Case> cases{{&GameSence582_14::createScene, nameTenColours, {2, 2}},
                                {&GameSence582_15::createScene, judgeTenSums, {2, 2}},
                                {&GameSence580_6::createScene, judgeTenSums, {1, 1}},
                                {&GameSence582_9::createScene, tapWhileTheWordIsRight, {1, 1}},
                                {&GameSence582_12::createScene, popAllInOrder, {0, 2}}};
  // What the picture lets through is dimmed only by the backdrop under it.
  constexpr int kNearlyClear = 8;
  for (const auto& [create, win, labelsUnder] : cases) {
    for (const bool winning : {true, false}) {
      start(create(1));
      if (winning) win();
      // A loser simply lets the clock run out. The long limit covers the slowest clock among the
      // cases.
      waitUntil([&] { return won() || failed(); }, 90);
      ASSERT_TRUE(winning ? won() : failed()) << scene();
      const std::vector<std::pair<std::string, int>> covered = inkOverLabels();
      // Makes sure that labels really lie under the picture; with none there, the check below
      // would pass without testing anything.
      EXPECT_GE(covered.size(), labelsUnder[winning ? 0 : 1]) << scene();
      for (const auto& [text, ink] : covered) EXPECT_LE(ink, kNearlyClear) << scene() << " hides " << text;
    }
  }
}

TEST_F(Challenges, TheThirtiethTapBurstsTheBalloonAndAnotherDoesNotRestart) {
  start(16);
  tapTimes(kMiddleBalloon, 29);
  EXPECT_FALSE(won());
  // The first of these is the thirtieth tap and wins; the second falls on the burst balloon.
  tapTimes(kMiddleBalloon, 2);
  // Outlasts the clock of 9.9 seconds, so a game that had started again or kept running would have
  // failed by now.
  wait(11);
  EXPECT_TRUE(won());
  EXPECT_FALSE(failed());
  EXPECT_FALSE(shows("game582_ballon"));
}

}  // namespace
}  // namespace park
