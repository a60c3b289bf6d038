#pragma once

// The lists in which the child chooses a gate of each puzzle.

#include "common/choosers/gate_grid.h"

namespace park {

extern const GateGridStyle kLineLoopGrid;
extern const GateGridStyle kCardMemoryGrid;
extern const GateGridStyle kRingTowerGrid;
extern const GateGridStyle kPolyominoGrid;

struct Game1GateSence : GateGridScene<kLineLoopGrid> {};
struct Game2GateSence : GateGridScene<kCardMemoryGrid> {};
struct Game3GateSence : GateGridScene<kRingTowerGrid> {};
struct Game4GateSence : GateGridScene<kPolyominoGrid> {};

}  // namespace park
