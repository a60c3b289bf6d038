#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/random.h"

namespace park {

/// The sound switches. Both are on at every start and are never saved.
struct GameUtil {
  /// Whether background music is wanted; the title menu's button toggles it.
  static inline bool isSoundOpen = true;
  /// Whether effects and voices are wanted. Only some families ask.
  static inline bool isEffectOpen = true;
};

/// A scene's background music.
struct Music {
  /// Empty for a scene that leaves the music as it is.
  std::string_view file;
  /// Left out, the volume stays as it is.
  std::optional<float> volume;
};

/// Loops the music from its beginning, unless the music switch is off.
void startMusic(const Music& music);

/// "ef_btn.mp3": a button has acted.
void playClick();
/// "ef_gamebtn.mp3": a tap within the play has been taken.
void playGameClick();
/// "ef_wrong.mp3": a move is refused.
void playRefusal();

/// Plays an effect that a style may leave out by giving it no name.
void playIfAny(std::string_view effect);
/// Plays an effect, cutting off whatever is being said.
void playAlone(std::string_view effect);

/// Plays an effect unless the effect switch is off.
void playIfWanted(std::string_view effect);
/// The same, cutting off whatever is being said.
void interruptIfWanted(std::string_view effect);

inline std::string int2str(int value) {
  return std::to_string(value);
}

/// From `low` to `high`, both included.
inline int range_random(int low, int high) {
  return rng().between(low, high);
}

}  // namespace park
