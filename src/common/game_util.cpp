/*
 * Passes music and effects on to the audio engine. Only `startMusic` and the two functions ending
 * in `IfWanted` ask a switch; the other effects are played whatever the switches say.
 */
#include "common/game_util.h"

#include "engine/audio.h"

namespace park {

void startMusic(const Music& music) {
  // Returning here leaves the volume untouched as well.
  if (!GameUtil::isSoundOpen || music.file.empty()) return;
  if (music.volume) audio().setMusicVolume(*music.volume);
  audio().loopMusic(music.file);
}

void playClick() {
  audio().playEffect("ef_btn.mp3");
}

void playGameClick() {
  audio().playEffect("ef_gamebtn.mp3");
}

void playRefusal() {
  audio().playEffect("ef_wrong.mp3");
}

void playIfAny(std::string_view effect) {
  if (!effect.empty()) audio().playEffect(effect);
}

void playAlone(std::string_view effect) {
  audio().stopAllEffects();
  audio().playEffect(effect);
}

void playIfWanted(std::string_view effect) {
  if (GameUtil::isEffectOpen) audio().playEffect(effect);
}

void interruptIfWanted(std::string_view effect) {
  if (GameUtil::isEffectOpen) playAlone(effect);
}

}  // namespace park
