#pragma once

#include <cstdint>

namespace park {

/// Game time is counted in whole microseconds, so that 0.1 s is exactly four frames however long the app
/// runs.
using Micros = std::int64_t;

inline constexpr Micros kFrameMicros = 25'000;
inline constexpr float kFrameSeconds = 0.025f;

/// Rounds to ten microseconds, which absorbs the error of writing a duration as a float.
constexpr Micros toMicros(double seconds) {
  return static_cast<Micros>(seconds * 1e5 + 0.5) * 10;  // NOLINT(bugprone-incorrect-roundings)
}

}  // namespace park
