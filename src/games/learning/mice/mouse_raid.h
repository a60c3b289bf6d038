#pragma once

#include <vector>

#include "common/play/outcome.h"
#include "engine/core/random.h"

namespace park {

/// The rules of one level: which mice come, which holes they make for, and how it ends.
class MouseRaid {
 public:
  static constexpr int kLevels = 16;
  static constexpr int kHoles = 12;
  /// The level is lost when so many mice have got into holes.
  static constexpr int kFailLimit = 8;

  struct Raider {
    bool walksLeft;
    /// Pixels a second.
    int speed;
    /// From 0. No other mouse is in it or on its way there.
    int hole;
  };

  /// `level` is from 1 to `kLevels`.
  MouseRaid(int level, Random& random);

  int miceToCome() const { return miceToCome_; }
  bool canSendMouse() const;
  Raider sendMouse(Random& random);

  /// The mouse's hole is free again at once, but the mouse is on the screen until it has fallen.
  void mouseStruck(int hole) { freeHoles_.push_back(hole); }
  void mouseFell() { --miceOnScreen_; }
  void mouseGotIn();

  Outcome outcome() const;
  /// For a win: from 1 to 3.
  int stars() const;

 private:
  int level_;
  int miceToCome_;
  int miceOnScreen_ = 0;
  int miceInHoles_ = 0;
  std::vector<int> freeHoles_;
};

}  // namespace park
