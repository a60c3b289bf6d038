/*
 * Plays the memory game with no knowledge of the deal: it turns cards over, notes the faces it
 * sees and then taps matching places. The tests start a level from the list or directly, clear it
 * with the shared helper and check the result panel, the stored level and the number of cards
 * dealt next.
 */
#include <map>

#include "games/quickplay/memory_pairs/memory_pairs_scene.h"
#include "support/game_test.h"

namespace park {
namespace {

class MemoryPairs : public GameTest {
 protected:
  std::string faceAt(Vec2 place) const {
    for (const ShownNode& card : pictures("game583_1_")) {
      if (card.box.contains(place)) return *card.picture;
    }
    // An empty name means that no card lies here any more, which clearTheTable uses to skip pairs
    // already taken.
    return "";
  }

  /// Looks at every card once, and then takes the pairs that are left.
  void clearTheTable() {
    const std::vector<ShownNode> cards = pictures("game583_1_closed");
    std::map<std::string, std::vector<Vec2>> seen;
    // Cards are turned two at a time, so the table must hold an even number.
    for (std::size_t i = 0; i < cards.size(); i += 2) {
      const std::vector places{cards[i].box.centre(), cards[i + 1].box.centre()};
      for (const Vec2 place : places) tap(place);
      // The faces have to be read while both cards are open, before the longer wait lets them
      // close or leave.
      wait(0.4);
      for (const Vec2 place : places) seen[faceAt(place)].push_back(place);
      wait(1.2);
    }
    for (const auto& [face, places] : seen) {
      if (faceAt(places.front()).empty()) continue;
      for (const Vec2 place : places) tap(place);
      wait(1.2);
    }
  }
};

TEST_F(MemoryPairs, TheFirstLevelIsPlayedFromTheListAndAgain) {
  open(Game583GateSence::createScene(1));
  tap(boxOfText("难度1").centre());
  settle();
  EXPECT_EQ(music(), "bgmusic_game583.mp3");
  for (const Vec2 place : {percent(44, 48), percent(56, 48), percent(44, 29), percent(56, 29)}) {
    EXPECT_EQ(faceAt(place), "game583_1_closed.png");
  }
  clearTheTable();
  EXPECT_THAT(takeEffects(), Contains("game583_game_success.mp3"));
  wait(1);
  EXPECT_TRUE(shows("resultbg_success"));

  goThrough("btn_retry");
  EXPECT_EQ(pictures("game583_1_closed").size(), 4u);
}

TEST_F(MemoryPairs, TwoPressesOfNextReachTheLastLevelAndNoFurther) {
  open(GameSence583::createScene(14, false));
  clearTheTable();
  wait(1);
  // The place is kept because the second tap follows at once, while the scene is already changing.
  // From level 14 both taps together may only lead to 15.
  const Vec2 next = placeOf("btn_start");
  tap(next);
  tap(next);
  settle();
  EXPECT_EQ(settings().getInt("itemId_game583"), 15);
  EXPECT_EQ(pictures("game583_1_closed").size(), 32u);

  clearTheTable();
  wait(1);
  EXPECT_TRUE(shows("resultbg_finish"));
  EXPECT_FALSE(shows("btn_start"));
  goThrough("btn_main");
  EXPECT_TRUE(kView.contains(boxOfText("难度15").centre()));
}

}  // namespace
}  // namespace park
