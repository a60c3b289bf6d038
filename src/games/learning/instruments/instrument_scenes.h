#pragma once

// A piano, a drum kit, a guitar and a xylophone. The child picks one and plays it freely.

#include "games/learning/instruments/instrument.h"

namespace park {

inline constexpr int kInstruments = 4;

/// Four cards, from which the child picks an instrument. It is silent, like the instruments.
struct Game305GateSence {
  static ScenePtr createScene(int page);
};

template <const InstrumentStyle& style>
struct InstrumentScene {
  static ScenePtr createScene(int id) { return std::make_unique<Instrument>(style, id); }
};

extern const InstrumentStyle kPiano;
extern const InstrumentStyle kDrumKit;
extern const InstrumentStyle kGuitar;
extern const InstrumentStyle kXylophone;

struct GameSence305Gq : InstrumentScene<kPiano> {};
struct GameSence305Jzg : InstrumentScene<kDrumKit> {};
struct GameSence305Jt : InstrumentScene<kGuitar> {};
struct GameSence305Mq : InstrumentScene<kXylophone> {};

}  // namespace park
