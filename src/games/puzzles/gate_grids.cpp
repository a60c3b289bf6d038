/*
 * Holds the settings of four gate lists, as data only; the scenes declared in the header take them
 * as template arguments. Each gives the number of gates, the places of the icons on a page and the
 * function that opens the chosen game. Where perPage equals the number of gates, the list has a
 * single page.
 */
#include "games/puzzles/gate_grids.h"

#include "games/puzzles/card_memory/card_memory_scene.h"
#include "games/puzzles/line_loop/line_loop_scene.h"
#include "games/puzzles/polyomino/polyomino_scene.h"
#include "games/puzzles/ring_towers/ring_towers_scene.h"

namespace park {

// Six columns by four rows make 24 places for the one page.
const GateGridStyle kLineLoopGrid{.family = 1,
                                  .gates = kLineLoopGates,
                                  .perPage = kLineLoopGates,
                                  .iconScale = 0.5f,
                                  .places = grid({15, 29, 43, 57, 71, 85}, {69, 52, 35, 18}),
                                  .number = GateNumberStyle{.size = 28},
                                  .play = &GameSence1::createScene};

const GateGridStyle kCardMemoryGrid{.family = 2,
                                    .gates = kCardMemoryGates,
                                    .perPage = kCardMemoryGates,
                                    .places = grid({20, 50, 80}, {45}),
                                    .number = GateNumberStyle{.size = 45, .offset = {2, 0}},
                                    .play = &GameSence2::createScene};

// Three columns by two rows make six places. These are the only numbers here with a colour set.
const GateGridStyle kRingTowerGrid{.family = 3,
                                   .gates = kRingTowerGates,
                                   .perPage = kRingTowerGates,
                                   .places = grid({37, 52, 67}, {65, 35}),
                                   .number = GateNumberStyle{.size = 24, .color = kBlack, .offset = {-2, 6}},
                                   .play = &GameSence3::createScene};

// The only list here whose page size is set apart from its number of gates, with 4 by 3 places and
// a pair of dots below them.
const GateGridStyle kPolyominoGrid{.family = 4,
                                   .gates = kPolyominoGates,
                                   .perPage = kPolyominoGatesPerPage,
                                   .places = grid({20, 40, 60, 80}, {70, 50, 30}),
                                   .number = GateNumberStyle{.size = 27, .offset = {0, 2}},
                                   .dots = grid({47, 53}, {10}),
                                   .play = &GameSence4::createScene};

}  // namespace park
