#pragma once

#include "common/choosers/gate_grid.h"

namespace park {

extern const GateGridStyle kMemoryQuizGrid;

/// The gates of the memory quiz, fifteen to a page, each with the stars that the child won there.
struct Game304GateSence : GateGridScene<kMemoryQuizGrid> {};

}  // namespace park
