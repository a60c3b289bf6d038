/*
 * Opens four instruments from their menu and checks which sounds touches produce. Taps cover each
 * part once; the other tests tell apart release, glide, strum and strike, since keys and strings
 * answer to a moving finger while drums do not. Touches carry a finger number, and each finger is
 * followed separately.
 */
#include "engine/scene/director.h"
#include "games/learning/instruments/instrument_scenes.h"
#include "support/game_test.h"

namespace park {
namespace {

using Instruments = GameTest;

// Keys are numbered from 1 and 100 apart: key 3 is centred at x = 250.
Vec2 pianoKey(int k) {
  return {100 * k - 50, 60};
}

TEST_F(Instruments, EachCardOpensItsInstrumentWhosePartsLieApartAndSound) {
  open(Game305GateSence::createScene(1));
  EXPECT_EQ(music(), "");
  int id = 0;
  for (const InstrumentStyle* style : {&kPiano, &kDrumKit, &kGuitar, &kXylophone}) {
    goThrough(concat("game305_gate", ++id));
    EXPECT_EQ(scene(), style->sceneName);
    takeEffects();

    const std::vector<ShownNode> shown = nodes();
    // The parts are the last nodes on the screen, in the order of their sounds, so they are taken
    // from the end of the list.
    const std::vector<ShownNode> parts(shown.end() - style->parts.size(), shown.end());
    for (std::size_t i = 0; i < parts.size(); ++i) {
      tap(parts[i].box.centre());
      EXPECT_THAT(takeEffects(), ElementsAre(concat(style->soundPrefix, i + 1, ".mp3")));
      for (std::size_t j = 0; j < i; ++j) EXPECT_FALSE(parts[i].box.intersects(parts[j].box)) << parts[i];
    }
    goThrough("btn_fallback");
  }
}

TEST_F(Instruments, AKeySoundsOnReleaseOrOnceAsAGlideEntersIt) {
  open(GameSence305Gq::createScene(1));
  down(pianoKey(3));
  EXPECT_THAT(takeEffects(), IsEmpty());
  up(pianoKey(3));
  EXPECT_THAT(takeEffects(), ElementsAre("game305_3.mp3"));

  down(pianoKey(1));
  // 60 and 70 are still on key 1, which sounds once for both. Key 2 sounds again when the finger
  // returns to it, but its release adds nothing.
  for (const int x : {60, 70, 150, 250, 260, 150}) move({x, 60});
  up(pianoKey(2));
  EXPECT_THAT(takeEffects(), ElementsAre("game305_1.mp3", "game305_2.mp3", "game305_3.mp3", "game305_2.mp3"));
}

TEST_F(Instruments, AStrumWithinOneFrameSoundsEveryString) {
  open(GameSence305Jt::createScene(3));
  down({400, 40});
  // These moves go straight to the director with no frame between them. Each has to be handled, as
  // keeping just the latest place would pass over strings.
  for (const int y : {50, 100, 110}) director().touchMoved(0, {400, y});
  move({400, 150});
  EXPECT_THAT(takeEffects(), ElementsAre("game305_jita_1.mp3", "game305_jita_2.mp3", "game305_jita_3.mp3"));
}

TEST_F(Instruments, FingersDoNotDisturbEachOther) {
  open(GameSence305Gq::createScene(1));
  down(pianoKey(1), 0);
  down(pianoKey(5), 1);
  // Key 5 stays silent because its finger left without moving on it. The further 5 units on key 6
  // and the other finger's release must not sound that key again.
  move(pianoKey(6), 1);
  up(pianoKey(1), 0);
  move(pianoKey(6) + Vec2{5, 0}, 1);
  EXPECT_THAT(takeEffects(), ElementsAre("game305_6.mp3", "game305_1.mp3"));
}

TEST_F(Instruments, ADrumSoundsOnlyAsItIsStruck) {
  open(GameSence305Jzg::createScene(2));
  down({580, 140});
  EXPECT_THAT(takeEffects(), ElementsAre("game305_jiazigu_1.mp3"));
  // Neither sliding elsewhere nor letting go may add a sound.
  move({371, 61});
  up({371, 61});
  EXPECT_THAT(takeEffects(), IsEmpty());
}

TEST_F(Instruments, TheSheetsFormARing) {
  open(GameSence305Mq::createScene(4));
  // Going back from the first sheet leads to the eleventh.
  tapPicture("tumblekin_btn_prev");
  EXPECT_TRUE(shows("game305_muqin_pu11.png"));
  tapPicture("tumblekin_btn_next");
  EXPECT_TRUE(shows("game305_muqin_pu1.png"));
}

}  // namespace
}  // namespace park
