#pragma once

#include "common/choosers/gate_grid.h"

namespace park {

extern const GateGridStyle kConveyorQuizGrid;

/// The eight gates of the conveyor quiz, which the child follows along a winding path of arrows.
struct Game408GateSence : GateGridScene<kConveyorQuizGrid> {};

}  // namespace park
