#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>

#include "drive/driver.h"
#include "drive/monkey.h"

namespace park {

/// The driver's text commands, which tools/README.md lists.
class Commands {
 public:
  Commands(Driver& driver, std::uint64_t seed, std::ostream& out)
      : driver_(driver), monkey_(driver, seed), out_(out) {}

  /// Runs one line. A bad command throws std::invalid_argument.
  void run(const std::string& line);

 private:
  class Words;

  void open(Words& words);
  void touch(const std::string& kind, Words& words);
  void shot(const std::string& arguments);
  void printScenes();
  void printState();

  Driver& driver_;
  Monkey monkey_;
  std::ostream& out_;
};

}  // namespace park
