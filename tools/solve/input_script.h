#pragma once

// Input scripts say when to touch what in order to win the gates of a physics game. One file holds a family:
//
//   # A control is a named point of the view. Each has a finger of its own.
//   control right 200 53
//   control jump 720 53
//
//   gate 1
//     0 press right, 36 tap jump, 90 lift right
//     120 tap 400 240, 150 press 10 10, 160 move 20 30
//
// An input comes once the world has made that many ticks. The points that have no name share one finger.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"

namespace park {

/// Where chance plays a part, a script holds only if the gate is opened with the random generator at this
/// seed.
inline constexpr std::uint64_t kScriptSeed = 1;

enum class Gesture { Press, Move, Lift, Tap };

struct Input {
  int tick = 0;
  Gesture gesture = Gesture::Tap;
  /// The name of a control, or "X Y".
  std::string target;
};

/// The target for a point of the view, in whole pixels, and back. `pointOf` throws on any other target.
std::string targetAt(Vec2 point);
Vec2 pointOf(const Input& input);

/// In the order of their ticks.
using InputScript = std::vector<Input>;

/// The indented lines that follow "gate N".
std::string formatScript(const InputScript& script);

struct ScriptFile {
  struct Place {
    Vec2 point;
    int finger = 0;
  };

  std::map<std::string, Place> controls;
  std::map<int, InputScript> gates;

  /// Both throw std::runtime_error on what they cannot read.
  static ScriptFile parse(std::string_view text);
  Place placeOf(const Input& input) const;
};

}  // namespace park
