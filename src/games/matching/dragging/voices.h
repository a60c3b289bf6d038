#pragma once

// The sounds of the dragging games that obey the effects switch.

#include <string_view>

#include "common/game_util.h"
#include "engine/audio.h"

namespace park {

/// Joins whatever is playing.
inline void say(std::string_view file) {
  if (GameUtil::isEffectOpen) audio().playEffect(file);
}

/// Stops the other effects first.
inline void sayAlone(std::string_view file) {
  if (GameUtil::isEffectOpen) audio().stopAllEffects();
  say(file);
}

}  // namespace park
