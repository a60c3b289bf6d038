#pragma once

// The stars that the child has won at a gate, which the family's grid shows.

namespace park {

/// From 0 to 3. Any other stored value counts as none.
int savedStars(int family, int gate);

void saveStars(int family, int gate, int stars);

}  // namespace park
