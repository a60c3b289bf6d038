/*
 * Plays the game in which an animal gets its head, then its Chinese name and then its English
 * name. Each stage offers several pictures, and dropping the right one on its target brings on the
 * next stage. The tests carry pictures to fixed targets and judge the result by the sounds and by
 * which options are on show.
 */
#include "dragging_test.h"
#include "games/matching/animal_parts/animal_parts_scene.h"

namespace park {
namespace {

constexpr Vec2 kBody = percent(60, 40);
constexpr Vec2 kChineseBox = percent(87, 50);
constexpr Vec2 kEnglishBox = percent(87, 20);

class AnimalParts : public DraggingTest {
 protected:
  void solve(int animal) {
    for (const auto& [part, target] : {std::pair{"head", kBody}, {"cn", kChineseBox}, {"en", kEnglishBox}}) {
      // The dash after the number keeps animal 1 from being taken for animals 10 to 19.
      carry(concat("game511_", animal, "-", part), target);
      // The options of the next stage are not there at once, and the next carry needs them.
      wait(0.4);
    }
  }

  /// The options on show whose pictures' names end in `ending`.
  std::vector<std::string> options(std::string_view ending) const {
    std::vector<std::string> found;
    for (const ShownNode& shown : pictures("game511_")) {
      if (shown.picture->ends_with(ending)) found.push_back(*shown.picture);
    }
    return found;
  }

  // Needs at least two heads on show, so it works in the first stage, before the head is placed.
  std::string wrongHead(int animal) const {
    const std::vector<std::string> heads = options("-head.png");
    return heads[0] == concat("game511_", animal, "-head.png") ? heads[1] : heads[0];
  }
};

TEST_F(AnimalParts, OnlyTheFirstPlayIsTalkedThroughItsThreeStages) {
  const auto praise = MatchesRegex("game511_right[1-8].mp3");
  open(GameSence511::createScene(25, false));
  tap(percent(90, 8));
  solve(25);
  // On the first play a spoken question opens each stage, and the first two answers get the plain
  // sound. The second play below has no questions and draws one of the eight praises at each
  // stage.
  EXPECT_THAT(takeEffects(), ElementsAre("game511_ask1.mp3", "game511_clickobj.mp3", "game511_right.mp3",
                                         "game511_ask2.mp3", "game511_25-cn.mp3", "game511_right.mp3",
                                         "game511_ask3.mp3", "game511_25-en.mp3", praise));
  wait(1.5);
  tap(percent(50, 40));
  tap(percent(80, 40));
  EXPECT_THAT(takeEffects(), ElementsAre("game511_25-cn.mp3", "game511_25-en.mp3"));

  // Animal 25 is the last, so the next one is animal 1.
  goThrough("tumblekin_btn_next");
  solve(1);
  EXPECT_THAT(takeEffects(), ElementsAre("ef_btn.mp3", "game511_clickobj.mp3", praise, "game511_1-cn.mp3",
                                         praise, "game511_1-en.mp3", praise));
  EXPECT_EQ(settings().getInt("game511_start_count"), 2);
}

TEST_F(AnimalParts, EveryAnimalCanBeFinished) {
  for (int animal = 1; animal <= 25; ++animal) {
    open(GameSence511::createScene(animal, false));
    solve(animal);
    EXPECT_TRUE(shows(concat("game511_", animal, "-full")) && shows("tumblekin_btn_prev")) << animal;
  }
}

TEST_F(AnimalParts, TheWayBackCentresTheListOnTheAnimal) {
  open(GameSence511::createScene(7, false));
  goBack();
  ASSERT_EQ(scene(), "Game511GateSence");
  tap(percent(50, 40));
  EXPECT_EQ(scene(), "GameSence511");
  EXPECT_EQ(settings().getInt("itemId_game511"), 7);
}

TEST_F(AnimalParts, AWrongHeadStaysOnTheBody) {
  open(GameSence511::createScene(3, false));
  const std::string head = wrongHead(3);
  carry(head, kBody);
  wait(1);
  EXPECT_THAT(takeEffects().back(), MatchesRegex("game511_wrong[1-4].mp3"));
  EXPECT_EQ(placeOf(head), kBody);
}

TEST_F(AnimalParts, ASecondDropDuringTheBurstSkipsNoStage) {
  open(GameSence511::createScene(3, false));
  carry("game511_3-head", kBody);
  // The head is dropped again before the stage has changed. Were this counted as another answer,
  // the game would move on twice and offer the English names.
  carry("game511_3-head", kBody);
  wait(1);
  EXPECT_THAT(options("-cn.png"), SizeIs(4));
  EXPECT_THAT(options("-en.png"), IsEmpty());
  EXPECT_FALSE(shows("bigboom"));
}

TEST_F(AnimalParts, AHeadStillHeldIsNotJudgedAgainstTheNextStage) {
  open(GameSence511::createScene(3, false));
  carry("game511_3-head", kBody);
  // The finger takes hold of the placed head and keeps it while the second stage begins. Letting
  // go on the Chinese box must not count as an answer there.
  down(kBody);
  wait(0.5);
  takeEffects();
  move(kChineseBox);
  up(kChineseBox);
  wait(1);
  EXPECT_THAT(takeEffects(), IsEmpty());
  EXPECT_THAT(options("-cn.png"), SizeIs(4));
}

}  // namespace
}  // namespace park
