#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/time.h"

namespace park {

class Assets;
class SoundDevice;

/// One music channel and any number of overlapping effects. Sounds outlive scenes; a missing one is silence.
class Audio {
 public:
  Audio(Assets& assets, SoundDevice& device);
  ~Audio();

  /// Both replace whatever is on the music channel.
  void loopMusic(std::string_view file) { startMusic(file, true); }
  void playMusicOnce(std::string_view file) { startMusic(file, false); }
  void stopMusic();
  /// True from the call that starts the music until its natural end, with or without an audio device.
  bool isMusicPlaying() const { return music_.has_value(); }
  const std::optional<std::string>& music() const { return music_; }
  /// From 0 to 1. It stays until it is set again.
  void setMusicVolume(float volume);
  float musicVolume() const { return musicVolume_; }

  void playEffect(std::string_view file);
  void preloadEffect(std::string_view file);
  /// Spares the music.
  void stopAllEffects();
  /// What a tool hears of: every effect that is played, every stop of the effects and every start of music.
  struct Observer {
    std::function<void(std::string_view effect)> effectPlayed;
    std::function<void()> effectsStopped;
    std::function<void(std::string_view music)> musicStarted;
  };
  void observe(Observer observer) { observer_ = std::move(observer); }

  /// Lets one frame pass.
  void step();

 private:
  void startMusic(std::string_view file, bool loop);

  Assets& assets_;
  SoundDevice& device_;
  std::optional<std::string> music_;
  /// Nothing while the music loops.
  std::optional<Micros> musicLeft_;
  float musicVolume_ = 1;
  Observer observer_;
};

/// The running engine's audio.
Audio& audio();

}  // namespace park
