/*
 * Plays the garden through its scene: the hero is walked with the on-screen buttons into plants,
 * which opens a care panel, and the pictures, sounds and positions that follow are checked. The
 * fixture places the hero by writing the stored position before it opens the scene, because the
 * scene takes his starting place from there.
 */
#include "games/physics/garden/garden_scene.h"
#include "physics_test.h"

namespace park {
namespace {

class GardenWalk : public PhysicsTest {
 protected:
  // The cast to a reference throws std::bad_cast when the running scene holds some other world.
  static const Garden& garden() { return dynamic_cast<const Garden&>(world()); }
  static Vec2 hero() { return garden().positionOf(garden().hero()); }

  void openAt(Vec2 place) {
    settings().setInt("game402_hero_x", static_cast<int>(place.x));
    settings().setInt("game402_hero_y", static_cast<int>(place.y));
    open(GameSence402::createScene(1));
  }

  void walk(std::string_view way, double seconds) {
    const Vec2 button = placeOf(concat("game402_game_btn_", way));
    down(button);
    wait(seconds);
    up(button);
  }

  /// From the path below it.
  void walkInto(int plantId) {
    // The garden is opened twice: first to learn where the plant stands, then with the hero stored
    // 90 pixels below it, from where half a second of walking up reaches it.
    open(GameSence402::createScene(1));
    const auto plant = std::ranges::find(garden().plants(), plantId, &Garden::Plant::id);
    openAt(garden().positionOf(*plant->body) - Vec2{0, 90});
    wait(1);
    walk("up", 0.5);
  }

  void care(std::string_view step, std::string_view thenShown) {
    tapPicture(concat("game402_gmbtn_", step));
    // A failed ASSERT leaves only this helper; the calling test goes on with its next step.
    ASSERT_TRUE(waitUntil([&] { return shows(thenShown); }, 3)) << step;
  }
};

TEST_F(GardenWalk, EveryPlantCanBeReachedCaredForAndNamed) {
  for (int id = 1; id <= 16; ++id) {
    const std::string plant = concat("game402_obj", id);
    walkInto(id);
    ASSERT_TRUE(shows(plant + "_1.png")) << id;
    care("water", "game402_gmbtn_grass");
    care("grass", "game402_gmbtn_worm");
    care("worm", "game402_objbtn_bg");
    EXPECT_TRUE(shows(plant + "_13.png"));
    // Taking the sounds here also empties the list, so the check below sees just those of the two
    // taps.
    EXPECT_EQ(takeEffects().back(), plant + "_cn.mp3");

    tap(boxOfText(texts().get(concat("game402_objen_", id))).centre());
    tapPicture(plant + "_13");
    EXPECT_THAT(takeEffects(), ElementsAre(plant + "_en.mp3", plant + "_call.mp3"));
  }
}

TEST_F(GardenWalk, ClosingThePanelCancelsItsCareAnimation) {
  walkInto(1);
  tapPicture("game402_gmbtn_water");
  tapPicture("game402_gmbtn_close");
  // Stepping away and back opens a fresh panel. The wait that follows outlasts the care animation,
  // which would show the grass button if it were still running.
  walk("down", 0.2);
  walk("up", 0.35);
  ASSERT_TRUE(shows("game402_gmbtn_water"));
  wait(4);
  EXPECT_TRUE(shows("game402_obj1_1.png"));
  EXPECT_FALSE(shows("game402_gmbtn_grass"));
}

TEST_F(GardenWalk, TheEdgeStopsTheHeroAndOpensNothing) {
  open(GameSence402::createScene(1));
  walk("left", 3);
  EXPECT_NEAR(hero().x, 17, 1);
  EXPECT_FALSE(shows("game402_game_infobg"));
}

TEST_F(GardenWalk, AFingerThatSlidesOffItsButtonStopsTheHero) {
  open(GameSence402::createScene(1));
  down(placeOf("game402_game_btn_right"));
  wait(1);
  move(kViewCentre);
  wait(1);
  // One second of walking takes him 96 pixels from his start at 190. The second one, with the
  // finger off the button, must add nothing.
  EXPECT_NEAR(hero().x, 190 + 96, 6);
}

TEST_F(GardenWalk, TheNextVisitStartsBesideTheSamePlantWithoutItsPanel) {
  walkInto(3);
  const Vec2 left = hero();
  back();
  EXPECT_EQ(scene(), "GateSence");
  open(GameSence402::createScene(1));
  wait(2);
  EXPECT_LT((hero() - left).length(), 2);
  EXPECT_FALSE(shows("game402_game_infobg"));
}

TEST_F(GardenWalk, AStoredPlaceOutsideTheGardenIsBroughtIn) {
  openAt({-500, 99999});
  EXPECT_TRUE(kView.contains(placeOf("game402_heroanim")));
}

}  // namespace
}  // namespace park
