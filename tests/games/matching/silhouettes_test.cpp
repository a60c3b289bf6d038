/*
 * Tests the draw of four numbers behind a round, and the scenes in which a picture is carried onto
 * its silhouette. A match removes the silhouettes, and then the words come up and can be tapped to
 * be heard. Five families of pictures share this course and differ in their style, so one test
 * plays through them all, while the others use a single family for a special case.
 */
#include <set>

#include "dragging_test.h"
#include "games/matching/dragging/offer.h"
#include "games/matching/silhouettes/silhouette_scenes.h"

namespace park {
namespace {

using Silhouettes = DraggingTest;

TEST(Offer, HoldsTheAskedNumberAndThreeOthersOfItsRange) {
  Random random(1);
  std::set<std::ptrdiff_t> slots;
  for (int draw = 0; draw < 200; ++draw) {
    const Offer offer = initNumArray(11, 11, 20, random);
    EXPECT_THAT(std::set(offer.begin(), offer.end()), SizeIs(4));
    EXPECT_THAT(offer, testing::Each(testing::AllOf(testing::Ge(11), testing::Le(20))));
    // Over 200 draws the asked number has to turn up in all four slots, so its place gives nothing
    // away.
    slots.insert(std::ranges::find(offer, 11) - offer.begin());
  }
  EXPECT_THAT(slots, ElementsAre(0, 1, 2, 3));
}

TEST_F(Silhouettes, APictureIsChosenMatchedHeardAndLeft) {
  open(Game515GateSence::createScene(3, true));
  tap(percent(63, 30));
  settle();
  ASSERT_EQ(scene(), "GameSence515");
  EXPECT_EQ(music(), "");
  takeEffects();

  carry("game515_obj_23.png", placeOf("game515_objbg_23.png"));
  wait(3.4);
  EXPECT_THAT(takeEffects(), ElementsAre("game515_clickobj.mp3", "ef_win.mp3", "game515_objcn_23.mp3"));
  // The silhouettes are gone by now, but the words are not on show yet; they need the short wait
  // below.
  EXPECT_FALSE(shows("game515_objbg") || shows("game515_objcn") || shows("bigboom"));
  wait(0.2);

  tapPicture("game515_objen_23");
  tapPicture("game515_objcn_23");
  // A matched picture can no longer be carried: touching it speaks its Chinese word, and it stays
  // in its place.
  carry("game515_obj_23.png", kViewCentre);
  EXPECT_THAT(takeEffects(),
              ElementsAre("game515_objen_23.mp3", "game515_objcn_23.mp3", "game515_objcn_23.mp3"));
  EXPECT_NEAR(placeOf("game515_obj_23.png").y, percent(50, 13).y, 0.1);

  back();
  EXPECT_EQ(scene(), "Game515GateSence");
  EXPECT_EQ(settings().getInt("pageNo_game515"), 3);
  EXPECT_EQ(music(), "bgmusic_game515_gate.mp3");
}

TEST_F(Silhouettes, TheLeftmostSilhouetteDecidesAndAWrongDropStays) {
  // The silhouettes are shuffled, so the scene is reopened until picture 4's own is not the
  // leftmost and has a neighbour on its left.
  const auto ownPlace = [this] { return placeOf("game515_objbg_4.png"); };
  open(GameSence515::createScene(4));
  while (ownPlace() == percent(20, 50)) open(GameSence515::createScene(4));

  // A drop 90 to the left of its own silhouette touches the neighbour as well. The neighbour is
  // further left and decides, so the answer is wrong.
  const Vec2 between = ownPlace() - Vec2{90, 0};
  carry("game515_obj_4.png", between);
  wait(4);
  EXPECT_THAT(takeEffects(), ElementsAre("game515_clickobj.mp3", MatchesRegex("game515_wrong[1-3].mp3")));
  EXPECT_EQ(placeOf("game515_obj_4.png"), between);

  carry("game515_obj_4.png", {400, 420});
  // Dropped away from the silhouettes, the picture is not judged at all: the one sound is that of
  // picking it up.
  EXPECT_THAT(takeEffects(), ElementsAre("game515_clickobj.mp3"));
}

TEST_F(Silhouettes, ASecondFingerNeitherMovesNorDropsThePicture) {
  open(GameSence515::createScene(1));
  const Vec2 home = placeOf("game515_obj_1.png");
  down(home);
  down({200, 400}, 1);
  move({220, 400}, 1);
  up({220, 400}, 1);
  EXPECT_EQ(placeOf("game515_obj_1.png"), home);
  move({300, 100});
  EXPECT_EQ(placeOf("game515_obj_1.png"), Vec2(300, 100));
}

TEST_F(Silhouettes, EveryPictureOfEveryFamilyPlaysThroughAndTheLastLeadsToTheFirst) {
  for (const SilhouetteStyle* style :
       {&kSilhouettes411, &kSilhouettes515, &kSilhouettes551, &kSilhouettes552, &kSilhouettes570}) {
    const std::string family = concat("game", style->gallery.family);
    open(style->gallery.play(1));
    for (int id = 1; id <= style->gallery.pictures; ++id) {
      carry(concat(family, "_obj_", id, ".png"), placeOf(concat(family, "_objbg_", id, ".png")));
      wait(3.6);
      // In a family with calls the call comes after the word, so the last sound depends on the
      // style.
      EXPECT_EQ(takeEffects().back(), concat(family, style->hasCalls ? "_objcall_" : "_objcn_", id, ".mp3"));
      tapPicture(family + "_objen");
      goThrough(style->nextButton);
    }
    EXPECT_TRUE(shows(family + "_obj_1.png"));
  }
}

TEST_F(Silhouettes, ClothesAndToysAreNeverOfferedTogether) {
  for (int round = 0; round < 20; ++round) {
    const bool isToy = round % 2 == 1;
    // Pictures 1 to 10 are one group and 11 to 20 the other. Asking for 10 and 11 in turn tests
    // the border between them, and the rounds are repeated because the others offered are drawn at
    // random.
    open(GameSence552::createScene(isToy ? 11 : 10));
    for (const ShownNode& shown : pictures("game552_objbg_")) {
      EXPECT_THAT(*shown.picture, MatchesRegex(isToy ? ".*_(1[1-9]|20).png" : ".*_([1-9]|10).png"));
    }
  }
}

TEST_F(Silhouettes, TheEffectsSwitchSilencesOnlyWordsAndCalls) {
  // Set before the scene opens. The sounds of picking up and of winning are still played, while
  // the word, the call and the tap on the picture stay silent.
  GameUtil::isEffectOpen = false;
  open(GameSence411::createScene(1));
  carry("game411_obj_1.png", placeOf("game411_objbg_1.png"));
  wait(4);
  tapPicture("game411_obj_1.png");
  EXPECT_THAT(takeEffects(), ElementsAre("game411_clickobj.mp3", "ef_win.mp3"));
}

}  // namespace
}  // namespace park
