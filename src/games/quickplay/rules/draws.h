#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/random.h"

namespace park {

/// From `low` to `high`, but not `last`.
int getNoRepeatRandonNum(Random& random, int last, int low, int high);

/// `count` different numbers from 1 to `highest`, in no particular order.
std::vector<int> initNumArray(Random& random, std::size_t count, int highest);

}  // namespace park
