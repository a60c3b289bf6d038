#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <utility>
#include <vector>

#include "drive/driver.h"
#include "drive/monkey.h"
#include "drive/scene_index.h"

namespace park {

/// The driver's text commands, which tools/README.md lists.
class Commands {
 public:
  Commands(Driver& driver, std::uint64_t seed, std::ostream& out)
      : driver_(driver), seed_(seed), monkey_(driver, seed), out_(out) {}

  /// Runs one line. A bad command throws std::invalid_argument.
  void run(const std::string& line);

 private:
  class Words;

  void open(Words& words);
  /// A scene class and its arguments, as `open` reads them.
  std::pair<const SceneClass*, std::vector<int>> opening(Words& words);
  void check(Words& words);
  void checkEvery(Words& words);
  void touch(const std::string& kind, Words& words);
  void shot(const std::string& arguments);
  void printScenes();
  void printState();

  Driver& driver_;
  std::uint64_t seed_;
  Monkey monkey_;
  std::ostream& out_;
};

}  // namespace park
