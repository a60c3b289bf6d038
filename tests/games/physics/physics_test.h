#pragma once

#include "games/physics/frame/physics_frame.h"
#include "solve/input_script.h"
#include "support/game_test.h"

namespace park {

/// Plays physics games through their scenes.
class PhysicsTest : public GameTest {
 protected:
  /// "scripts/game<family>.txt".
  static ScriptFile scriptsOf(int family);

  /// The frame of the running scene. Without one the test ends.
  static const PhysicsFrame& frame();
  static const PhysicsWorld& world() { return frame().world(); }

  /// Opens a gate and makes every touch of its script at its tick, or as many as come before the result.
  void replay(int family, int gate);
  void openGate(int family, int gate);
  /// Runs frames until the result panel is up, and says whether it came.
  bool awaitResult(double seconds = 30);
};

}  // namespace park
