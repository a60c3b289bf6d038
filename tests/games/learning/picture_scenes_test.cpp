/*
 * Plays the picture scenes by touch: an object that is tapped speaks and shows its name tag, and
 * the tag speaks when tapped in turn. The tests find objects and tags by the numbers in their
 * picture names, and also cover the tap animation and the way from the list into a scene and back.
 */
#include "games/learning/picture_scenes/picture_scene.h"
#include "games/learning/picture_scenes/scene_layouts.h"
#include "support/game_test.h"

namespace park {
namespace {

using PictureScenes = GameTest;

/// A name tag may lie partly on objects, which would take the tap.
Vec2 pointBeside(const std::vector<ShownNode>& objects, const Rect& tag) {
  for (const Vec2 offset : {Vec2{0, 0}, Vec2{0, 20}, Vec2{0, -20}, Vec2{-25, 0}, Vec2{25, 0}}) {
    const Vec2 point = tag.centre() + offset;
    const auto covers = [point](const ShownNode& object) { return object.box.contains(point); };
    if (std::ranges::none_of(objects, covers)) return point;
  }
  // All five points are covered, so the tap will land on an object instead of the tag.
  return tag.centre();
}

TEST_F(PictureScenes, EveryObjectShowsItsOwnNameTagAndBothSpeak) {
  for (int id = 1; id <= kPictureScenes; ++id) {
    open(GameSence403::createScene(id, true));
    const std::string prefix = concat("game403_game", id, "_");
    const std::vector<ShownNode> objects = pictures(prefix);
    ASSERT_EQ(objects.size(), pictureSceneLayout(id).size());
    int number = 1;
    for (const ShownNode& object : objects) {
      SCOPED_TRACE(*object.picture);
      EXPECT_TRUE(kView.contains(object.box.origin()) &&
                  kView.contains({object.box.right(), object.box.top()}));
      tap(object.box.centre());
      wait(0.2);
      EXPECT_EQ(pictures(prefix).size(), objects.size() + 1);
      tap(pointBeside(objects, boxOf(concat(prefix, number + 1, ".png"))));
      // Objects have the odd numbers and their tags the even ones that follow: object 1 has tag 2,
      // object 3 has tag 4. A tag speaks the clip of its own number, but in scene 6 it repeats the
      // object's clip.
      const int tagClip = id == 6 ? number : number + 1;
      EXPECT_THAT(takeEffects(),
                  ElementsAre(concat(prefix, number, ".mp3"), concat(prefix, tagClip, ".mp3")));
      number += 2;
    }
  }
}

TEST_F(PictureScenes, QuickTapsLeaveAnObjectAtItsSize) {
  open(GameSence403::createScene(1, true));
  const Rect before = boxOf("game403_game1_3.png");
  for (int i = 0; i < 5; ++i) tap(before.centre());
  // The object is still enlarged here, so the taps came during its animation, and the size it
  // returns to must not be taken from that moment.
  EXPECT_GT(boxOf("game403_game1_3.png").width, before.width);
  wait(1);
  EXPECT_EQ(boxOf("game403_game1_3.png"), before);
}

TEST_F(PictureScenes, TheListOpensASilentSceneAndIsReturnedToAtThatScene) {
  open(Game403GateSence::createScene(4));
  tap(percent(50, 40));
  settle();
  EXPECT_TRUE(shows("game403_gamebg4"));
  EXPECT_EQ(music(), "");
  EXPECT_EQ(settings().getInt("itemId_game403"), 4);

  tap(kBackButtonPlace);
  settle();
  EXPECT_EQ(music(), "bgmusic_game403_gate.mp3");
  EXPECT_NEAR(placeOf("game403_gate_listbg_4").x, 400, 1);
}

}  // namespace
}  // namespace park
