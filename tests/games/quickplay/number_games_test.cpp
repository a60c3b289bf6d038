/*
 * Checks the sums and answer choices as plain functions first, then plays the number games through
 * the screen. The fixture works out the expected answer from the balloons shown, so the scenes may
 * deal any problem. Recorded effects are the main evidence: takeEffects hands over what has
 * sounded since the last call, so the order of those calls decides which sounds a list covers.
 * Many waits sit just before or after a timed change and depend on the scenes' timing.
 */
#include <cstdio>
#include <set>

#include "games/quickplay/number_games/number_game_scenes.h"
#include "games/quickplay/rules/arithmetic.h"
#include "quickplay_test.h"

namespace park {
namespace {

// The larger addend grows slowest: 1+1, 1+2, 2+2, 1+3 and so on. That makes 1 + 2 + ... + 9 = 45
// sums, numbered from 1.
TEST(Arithmetic, TheTaughtAdditionsRunFromOneAndOneToNineAndNine) {
  int number = 0;
  for (int b = 1; b <= 9; ++b) {
    for (int a = 1; a <= b; ++a) EXPECT_EQ(initNumData(++number), (Addition{a, b}));
  }
  EXPECT_EQ(number, kTaughtAdditions);
}

// The three cases fit a run of three that puts the first argument at the place given by the
// second, then shifts into 1 to 9. For (2, 3) the run would start at 0, so it becomes 1, 2, 3.
TEST(Arithmetic, CountingAnswersStayBetweenOneAndNine) {
  EXPECT_THAT(countingAnswers(5, 3), ElementsAre(3, 4, 5));
  EXPECT_THAT(countingAnswers(2, 3), ElementsAre(1, 2, 3));
  EXPECT_THAT(countingAnswers(8, 1), ElementsAre(7, 8, 9));
}

TEST(Arithmetic, QuizSumsAreTrueHalfTheTimeAndNeverRepeatAnAddend) {
  Random random(1);
  SumQuiz quiz(random, 9);
  Addition last;
  std::multiset<int> errors;
  for (int i = 0; i < 1000; ++i) {
    Addition sum;
    int shown = 0;
    ASSERT_EQ(std::sscanf(quiz.equation().c_str(), "%d+%d=%d", &sum.a, &sum.b, &shown), 3);
    // Each addend is compared with the one in the same position, so 4+3 may follow 3+4.
    ASSERT_TRUE(sum.a != last.a && sum.b != last.b && sum.result() <= 18);
    errors.insert(shown - sum.result());
    last = sum;
    // Answering brings the next sum; without it the same addends would come back and fail the
    // check above.
    quiz.answer(true);
  }
  EXPECT_NEAR(errors.count(0), 500, 50);
  EXPECT_NEAR(errors.count(-1), 250, 50);
  EXPECT_NEAR(errors.count(1), 250, 50);
}

class NumberGames : public QuickplayTest {
 protected:
  int balloonCount() const { return static_cast<int>(pictures("game580_ballon").size()); }
  // Card pictures are numbered one above the amount they stand for: three balloons call for
  // game580_obj4.png.
  std::string rightCard() const { return concat("game580_obj", balloonCount() + 1, ".png"); }
};

TEST_F(NumberGames, NumeralsSayTheirNamesUnlessEffectsAreOff) {
  open(GameSence580::createScene(1));
  tap(percent(28, 55));
  tap(kEmptySky);
  tap(percent(72, 32));
  EXPECT_THAT(takeEffects(), ElementsAre("game580_ask1.mp3", "game580_obj1.mp3", "game580_obj10.mp3"));

  GameUtil::isEffectOpen = false;
  open(GameSence580::createScene(1));
  tap(percent(28, 55));
  GameUtil::isEffectOpen = true;
  EXPECT_THAT(takeEffects(), IsEmpty());
}

TEST_F(NumberGames, CountingAllowsMistakesAndGoesOnWithoutRepeatingTheRule) {
  open(GameSence580_2::createScene(2, true));
  EXPECT_THAT(takeEffects(), ElementsAre("game580_ask2.mp3"));
  for (int problem = 0; problem < 20; ++problem) {
    const std::string lastNumber = concat("game580_obj", balloonCount() + 1, ".mp3");
    const Vec2 lastBalloon = pictures("game580_ballon").back().box.centre();
    tap(lastBalloon);
    for (const ShownNode& card : pictures("game580_obj")) {
      if (card.picture != rightCard()) tap(card.box.centre());
    }
    tapPicture(rightCard());
    // The problem is already solved here, so this tap must add no sound to the list below. The
    // question game580_ask2.mp3 must not return there either.
    tap(lastBalloon);
    wait(1.4);
    settle();
    ASSERT_THAT(takeEffects(), ElementsAre(lastNumber, "game580_dongdongnaojingo.mp3",
                                           "game580_dongdongnaojingo.mp3", "game580_zhenbangdaduile.mp3"));
  }
}

TEST_F(NumberGames, OverlappingAnswersAreTestedFromTheRight) {
  for (int problem = 0; problem < 10; ++problem) {
    open(GameSence580_2::createScene(2, false));
    const std::vector<ShownNode> cards = pictures("game580_obj");
    const auto right = std::ranges::find(cards, std::optional(rightCard()), &ShownNode::picture);
    ASSERT_NE(right, cards.end());
    // The card to the right of the other one takes the tap.
    const bool rightCardOnTheRight = right != cards.begin();
    const ShownNode& underneath = rightCardOnTheRight ? *right : cards[0];
    // Both cards now share one centre, so their order alone decides who gets the tap. If the right
    // card is cards[0], cards[1] lies over it and the answer counts as wrong.
    moveTo(rightCardOnTheRight ? cards[0] : cards[1], underneath.box.centre());
    tap(underneath.box.centre());
    EXPECT_THAT(takeEffects(), ElementsAre(rightCardOnTheRight ? "game580_zhenbangdaduile.mp3"
                                                               : "game580_dongdongnaojingo.mp3"));
  }
}

TEST_F(NumberGames, LeavingCancelsTheNextProblemAndTheNextRound) {
  open(GameSence580_2::createScene(2, true));
  tapPicture(rightCard());
  // One second is too short for the next problem to appear, so it is still pending when the scene
  // is left.
  wait(1);
  back();
  wait(3);
  EXPECT_EQ(scene(), "Game580GateSence");

  open(GameSence580_4_1::createScene(4));
  for (const Vec2 place : numbersUpwards()) tap(place);
  back();
  wait(3);
  EXPECT_EQ(scene(), "Game580GateSence");
}

TEST_F(NumberGames, ASumBuildsItselfUpAndComesToRest) {
  // Sum 8 in the taught order is 2+4, after the six sums up to 3+3 and then 1+4.
  open(GameSence580_3::createScene(3, 8));
  wait(1.4);
  EXPECT_THAT(takeEffects(), IsEmpty());
  for (const char* voice : {"2", "jiashang", "4", "dengyu", "6"}) {
    wait(1.5);
    EXPECT_THAT(takeEffects(), ElementsAre(concat("game580_", voice, ".mp3")));
  }
  EXPECT_TRUE(waitUntil([&] { return balloonCount() == 6; }, 0.1));
  wait(0.2);
  // A false result is wanted: the count has to stay at six for the whole two seconds.
  EXPECT_FALSE(waitUntil([&] { return balloonCount() != 6; }, 2));
  EXPECT_THAT(labels(), ElementsAre("2", "+", "4", "=", "6"));
  EXPECT_EQ(placeOf("game580_ballon1"), percent(40, 60));
  EXPECT_EQ(placeOf("game580_ballon3"), percent(40, 40));
}

TEST_F(NumberGames, TheSumsFormARingAndTheListReopensAtTheLastOne) {
  open(GameSence580_3_gate::createScene(3, -5));
  tap(boxOfText("1 + 1").centre());
  settle();
  // Starting from sum 1, prev wraps to 45, next wraps to 1, and prev wraps to 45 again, which is 9
  // + 9 in the list.
  for (const auto& [button, sum] : {std::pair{"prev", 45}, {"next", 1}, {"prev", 45}}) {
    goThrough(concat("tumblekin_btn_", button));
    EXPECT_EQ(settings().getInt("game580_3_itemNo"), sum);
  }
  goBack();
  EXPECT_EQ(scene(), "GameSence580_3_gate");
  EXPECT_TRUE(kView.contains(boxOfText("9 + 9").centre()));
  back();
  EXPECT_EQ(scene(), "Game580GateSence");
}

TEST_F(NumberGames, ThePraiseComesOnTheSecondTickAfterTheLastPop) {
  for (const int framesIntoTick : {0, 2}) {
    play(GameSence580_4_1::createScene(4));
    frames(framesIntoTick);
    touchAtOnce(numbersUpwards());
    // Both runs reach frame 6 after play (0 + 6 or 2 + 4) without praise and get it by frame 8.
    // The moment follows the scene's ticks, not the exact frame of the last pop.
    frames(6 - framesIntoTick);
    EXPECT_THAT(takeEffects(), Not(Contains("game580_nizhenbang.mp3")));
    frames(2);
    EXPECT_THAT(takeEffects(), ElementsAre("game580_nizhenbang.mp3"));
  }
}

TEST_F(NumberGames, PoppingInOrderForgivesSlipsAndLeadsThroughBothRounds) {
  play(GameSence580_4_1::createScene(4));
  const std::vector<Vec2> upwards = numbersUpwards();
  tap(upwards[1]);
  // The second touch on the smallest number hits a balloon that has just popped and must be
  // ignored, so only two pops sound.
  touchAtOnce({upwards[0], upwards[0], upwards[1]});
  EXPECT_THAT(takeEffects(), ElementsAre("game580_ask4_1.mp3", "game580_dongdongnaojingo.mp3",
                                         "game580_boon.mp3", "game580_boon.mp3"));
  EXPECT_EQ(balloonCount(), 5);
  for (const Vec2 place : numbersUpwards()) tap(place);
  wait(0.8);
  EXPECT_THAT(takeEffects(), Contains("game580_nizhenbang.mp3"));
  EXPECT_EQ(scene(), "GameSence580_4_1");
  wait(1.4);

  ASSERT_EQ(scene(), "GameSence580_4_2");
  EXPECT_EQ(balloonCount(), 8);
  for (const Vec2 place : numbersDownwards()) tap(place);
  wait(1.1);
  EXPECT_EQ(scene(), "Game580GateSence");
}

}  // namespace
}  // namespace park
