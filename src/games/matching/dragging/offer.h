#pragma once

#include <array>

#include "engine/core/random.h"

namespace park {

/// How many things the child chooses among.
inline constexpr int suiPianNum = 4;

/// The numbers of the things on offer, slot by slot.
using Offer = std::array<int, suiPianNum>;

/// Different numbers from `first` to `last` in random order, `id` among them. The range must hold enough.
Offer initNumArray(int id, int first, int last, Random& random);

}  // namespace park
