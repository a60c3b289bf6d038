#pragma once

#include <string>
#include <vector>

#include "common/choosers/paging.h"

namespace park {

inline constexpr int kPoems = 40;

/// A classical poem of four lines, as the list, the quiz and the recitation show it.
struct Poem {
  static constexpr int kLines = 4;

  /// Reads poem `id`, from 1, from the dictionary. A number that is no poem's gives the nearest one.
  explicit Poem(int id);

  /// Lines count from 0.
  std::string line(int index) const;

  /// The poems form a ring: `step` is -1 for the previous one and 1 for the next.
  int neighbourId(int step) const { return wrappedStep(id, step, kPoems); }

  int id;
  std::string title;
  std::string author;
  int lineLength;
  /// Those of all four lines, in reading order.
  std::vector<std::string> characters;
};

}  // namespace park
