#pragma once

// How far the child has come in a family whose gates, counted from 1, open one after another.

namespace park {

/// The highest gate that has been won: from 0 to `gates`.
int finishedGate(int family, int gates);

/// Stores a win. Progress is only ever raised.
void finishGate(int family, int gate);

}  // namespace park
