/*
 * Plays the card memory scene by touch, with right pairs, wrong pairs and taps that must be
 * refused. The faces are read while the cards are shown and remembered by position, because later
 * turns can only be aimed by place. Outcomes are read from labels, pictures, recorded effects and
 * the stored gate number.
 */
#include <map>

#include "games/puzzles/card_memory/card_memory_scene.h"
#include "support/game_test.h"

namespace park {
namespace {

class CardMemoryPlay : public GameTest {
 protected:
  using Pair = std::vector<Vec2>;

  /// Opens a gate, looks at its cards, and waits until they lie face down.
  std::vector<Pair> memorise(int gate, int seconds) {
    open(GameSence2::createScene(gate));
    // Gate 1 shows its cards for 10 seconds, so they are read at 9.5 and, after the further second
    // below, lie face down at 10.5.
    wait(seconds - 0.5);
    std::map<std::string, Pair> byFace;
    for (const ShownNode& card : pictures("game2_obj_")) byFace[*card.picture].push_back(card.box.centre());
    wait(1);

    std::vector<Pair> pairs;
    for (const auto& [face, places] : byFace) pairs.push_back(places);
    return pairs;
  }

  void turnTwo(Vec2 first, Vec2 second) {
    tap(first);
    tap(second);
    // Outlasts both the look at a wrong pair and its turning back, during which a tap would be
    // refused.
    wait(1.6);
  }
};

TEST_F(CardMemoryPlay, EveryGateIsWonByFindingItsPairs) {
  struct Gate {
    int id;
    int seconds;
    std::size_t pairs;
    std::string livesAtEnd;
    std::string result;
  };
  for (const Gate& gate :
       {Gate{1, 10, 2, "4", "success"}, {2, 20, 8, "11", "success"}, {3, 40, 18, "23", "finish"}}) {
    const auto pairs = memorise(gate.id, gate.seconds);
    ASSERT_EQ(pairs.size(), gate.pairs);
    for (const Pair& pair : pairs) turnTwo(pair.at(0), pair.at(1));
    wait(1);
    EXPECT_THAT(labels(), ElementsAre(gate.livesAtEnd));
    EXPECT_TRUE(shows("resultbg_" + gate.result));
    EXPECT_EQ(settings().getInt("finishGateId_game2"), gate.id);
  }
}

TEST_F(CardMemoryPlay, WrongPairsTurnBackAndCostLives) {
  const auto pairs = memorise(1, 10);
  turnTwo(pairs[0][0], pairs[1][0]);
  EXPECT_EQ(pictures("game2_obj_closed").size(), 4u);
  EXPECT_THAT(labels(), ElementsAre("1"));
  turnTwo(pairs[0][0], pairs[1][0]);
  wait(1);
  EXPECT_THAT(labels(), ElementsAre("0"));
  EXPECT_TRUE(shows("resultbg_fail"));
}

TEST_F(CardMemoryPlay, CardsTakeNoTapsWhileTheyAreMemorised) {
  open(GameSence2::createScene(1));
  wait(1);
  tapPicture("game2_obj_1");
  EXPECT_THAT(takeEffects(), ElementsAre("ef_clock2.mp3"));
  wait(9.5);
  EXPECT_FALSE(shows("game2_rember_time"));
}

TEST_F(CardMemoryPlay, RefusesTheSameCardAThirdCardAndATurningCard) {
  const auto pairs = memorise(1, 10);
  takeEffects();
  // The first card turns, its second tap is refused, the next card completes the wrong pair, and a
  // third card is refused.
  for (const Vec2 card : {pairs[0][0], pairs[0][0], pairs[1][0], pairs[1][1]}) tap(card);
  EXPECT_THAT(takeEffects(), ElementsAre("ef_gamebtn.mp3", "ef_wrong.mp3", "ef_gamebtn.mp3", "ef_wrong.mp3"));

  wait(1);
  EXPECT_THAT(takeEffects(), IsEmpty());
  // The pair is judged between 1 and 1.15 seconds after the taps, so this tap meets a card that is
  // still turning back.
  wait(0.15);
  tap(pairs[0][0]);
  EXPECT_THAT(takeEffects(), ElementsAre("ef_point_remove.mp3", "ef_wrong.mp3"));
}

}  // namespace
}  // namespace park
