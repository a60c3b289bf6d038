#include "common/game_util.h"

#include "engine/audio.h"

namespace park {

void startMusic(const Music& music) {
  if (!GameUtil::isSoundOpen || music.file.empty()) return;
  if (music.volume) audio().setMusicVolume(*music.volume);
  audio().loopMusic(music.file);
}

void playClick() {
  audio().playEffect("ef_btn.mp3");
}

void playRefusal() {
  audio().playEffect("ef_wrong.mp3");
}

void playIfWanted(std::string_view effect) {
  if (GameUtil::isEffectOpen) audio().playEffect(effect);
}

void interruptIfWanted(std::string_view effect) {
  if (!GameUtil::isEffectOpen) return;
  audio().stopAllEffects();
  audio().playEffect(effect);
}

}  // namespace park
