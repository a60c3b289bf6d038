#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "drive/driver.h"
#include "drive/scene_index.h"
#include "engine/core/random.h"

namespace park {

/// A restless child: random taps, drags, second fingers, cancels and back keys.
class Monkey {
 public:
  Monkey(Driver& driver, std::uint64_t seed) : driver_(driver), random_(seed) {}

  /// Starts the app again whenever it quits.
  void play(double seconds);
  /// Spends the time in random openings of one class, coming back soon whenever it has strayed. Now and then
  /// the view is drawn as well.
  void playIn(const SceneClass& sceneClass, double seconds);
  /// Does one thing, and says how long it took.
  Micros act();

 private:
  /// Mostly on something that is shown, since that is where the rules are.
  Vec2 aim();
  void useFinger(int finger);

  Driver& driver_;
  Random random_;
  /// Where each finger is, while it is down.
  std::array<std::optional<Vec2>, 2> fingers_;
};

}  // namespace park
