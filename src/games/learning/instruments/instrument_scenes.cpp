/*
 * Holds the four instruments as data and the chooser that opens them. The chooser's grid passes
 * the number of the tapped card to openInstrument, which looks up a scene; that scene is an
 * Instrument built on one of the styles below. The order of a style's parts matters, because a
 * part's place in the list selects its sound.
 */
#include "games/learning/instruments/instrument_scenes.h"

#include <array>

#include "common/choosers/bookmarks.h"
#include "common/choosers/gate_grid.h"
#include "common/vq_point.h"

namespace park {
namespace {

using Piece = InstrumentStyle::Piece;
using Sheets = InstrumentStyle::Sheets;

/// Eight keys, each in the middle of an eighth of the view.
std::vector<Piece> keyboard(std::string_view prefix, float percentY, const Placement& placement) {
  std::vector<Piece> keys;
  for (int k = 1; k <= 8; ++k) {
    // Key 1 stands at 6.25 percent of the width and key 8 at 93.75, with 12.5 between neighbours.
    keys.push_back({concat(prefix, k, ".png"), percent(12.5f * k - 6.25f, percentY), placement});
  }
  return keys;
}

Piece guitarString(VQPoint point) {
  return {"game305_jita.png", point.inView()};
}

Piece drum(VQPoint point, float scale) {
  return {"game305_jiazigu_gu.png", point.inView(), {.scale = scale}};
}

Piece gong(VQPoint point, float scale) {
  return {"game305_jiazigu_luo.png", point.inView(), {.scale = scale}};
}

// The grid's signature asks for `open`, but with locks turned off one picture for each card is
// enough.
std::string cardPicture(int id, bool /*open*/) {
  return concat("game305_gate", id, ".png");
}

ScenePtr openInstrument(int id) {
  constexpr std::array kScenes{&GameSence305Gq::createScene, &GameSence305Jzg::createScene,
                               &GameSence305Jt::createScene, &GameSence305Mq::createScene};
  // Card 1 opens the piano and card 4 the xylophone. The id must be from 1 to kInstruments, as it
  // is not checked here, and the order of the table must match the numbered card pictures.
  return kScenes[id - 1](id);
}

const GateGridStyle kChooser{.family = 305,
                             .gates = kInstruments,
                             .iconScale = 0.75f,
                             .places = grid({13, 38, 63, 88}, {45}),
                             .iconPicture = &cardPicture,
                             .locks = false,
                             .backTransition = Transition::FlipY,
                             .play = &openInstrument};

}  // namespace

// The keys are anchored by their lower edge at height 0, so they rise from the bottom of the view.
const InstrumentStyle kPiano{
    .sceneName = "GameSence305Gq",
    .background = "game305_gamebg.png",
    .sheets = Sheets{"game305_pu", percent(50, 62), percent(18, 57), percent(82, 57)},
    .parts = keyboard("game305_", 0, {.anchor = kBottomCentre}),
    .soundPrefix = "game305_"};

// The drums come first and sound files 1 to 5; the gongs follow with 6 to 8. Changing the order
// would change which sound each piece makes.
const InstrumentStyle kDrumKit{
    .sceneName = "GameSence305Jzg",
    .background = "game305_gamebg2.png",
    .backButton = "btn_fallback5.png",
    .parts = {drum({580, 340}, 0.8f), drum({435, 240}, 0.5f), drum({297, 233}, 0.55f), drum({185, 377}, 0.5f),
              drum({371, 419}, 1), gong({576, 172}, 1.3f), gong({184, 182}, 1.1f), gong({118, 276}, 0.9f)},
    .soundPrefix = "game305_jiazigu_",
    .playing = InstrumentStyle::Playing::Strike};

// The six strings share one picture and lie 50 apart. The one at 430 plays game305_jita_1.mp3 and
// the one at 180 plays game305_jita_6.mp3.
const InstrumentStyle kGuitar{
    .sceneName = "GameSence305Jt",
    .background = "game305_gamebg3.png",
    .backButton = "btn_fallback4.png",
    .body = Piece{"game305_jita_bg.png", percent(50, 36.6f), {.scale = {1.3f, 1.6f}}},
    .parts = {guitarString({400, 430}), guitarString({400, 380}), guitarString({400, 330}),
              guitarString({400, 280}), guitarString({400, 230}), guitarString({400, 180})},
    .soundPrefix = "game305_jita_"};

// Bars and sounds share a prefix: bar 3 shows game305_muqin_3.png and plays game305_muqin_3.mp3.
// The sheets add "pu" before their number, which keeps their names apart from the bars.
const InstrumentStyle kXylophone{
    .sceneName = "GameSence305Mq",
    .background = "game305_gamebg4.png",
    .sheets = Sheets{"game305_muqin_pu", percent(50, 72), percent(8, 70), percent(92, 70)},
    .body = Piece{"game305_muqin_bg_q.png", percent(50, 30), {.scale = 0.9f}},
    .parts = keyboard("game305_muqin_", 30, {.scale = 0.9f}),
    .soundPrefix = "game305_muqin_"};

ScenePtr Game305GateSence::createScene(int page) {
  // The instruments' own scenes stop the music too, so it stays off on the way there and back.
  audio().stopMusic();
  rememberPage(305, page);
  return std::make_unique<GateGrid>(kChooser, page, false);
}

}  // namespace park
