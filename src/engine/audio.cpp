#include "engine/audio.h"

#include "engine/platform.h"
#include "engine/storage/assets.h"

namespace park {

Audio::Audio(Assets& assets, SoundDevice& device) : assets_(assets), device_(device) {
  device_.setMusicVolume(musicVolume_);
}

Audio::~Audio() {
  stopMusic();
  // Quietly: the end of the engine is no stop that a tool should hear of.
  device_.stopEffects();
}

void Audio::startMusic(std::string_view file, bool loop) {
  stopMusic();
  const std::optional<Micros> length = device_.playMusic(assets_.path(file), loop);
  if (!length) {
    assets_.noteMissing(file);
    return;
  }
  music_ = file;
  if (!loop) musicLeft_ = length;
  if (observer_.musicStarted) observer_.musicStarted(file);
}

void Audio::stopMusic() {
  device_.stopMusic();
  music_.reset();
  musicLeft_.reset();
}

void Audio::setMusicVolume(float volume) {
  musicVolume_ = volume;
  device_.setMusicVolume(volume);
}

void Audio::playEffect(std::string_view file) {
  if (!device_.playEffect(assets_.path(file))) assets_.noteMissing(file);
  if (observer_.effectPlayed) observer_.effectPlayed(file);
}

void Audio::preloadEffect(std::string_view file) {
  if (!device_.preloadEffect(assets_.path(file))) assets_.noteMissing(file);
}

void Audio::stopAllEffects() {
  device_.stopEffects();
  if (observer_.effectsStopped) observer_.effectsStopped();
}

void Audio::step() {
  if (!musicLeft_) return;
  *musicLeft_ -= kFrameMicros;
  // A real device runs a little behind the game's clock, and the end of a word must not be cut off.
  if (*musicLeft_ <= 0 && !device_.isMusicAudible()) stopMusic();
}

}  // namespace park
