#pragma once

#include <memory>

#include "engine/platform.h"

namespace park {

class SdlSound : public SoundDevice {
 public:
  enum class Output {
    /// Falls back to silence where there is no audio device.
    Speakers,
    /// Files are opened and measured, but never played.
    Silent,
  };

  /// The speakers are opened in the background, which takes a while where there are none, and what needs
  /// them waits for them.
  explicit SdlSound(Output output);
  ~SdlSound() override;

  std::optional<Micros> playMusic(const std::string& path, bool loop) override;
  void stopMusic() override;
  bool isMusicAudible() const override;
  void setMusicVolume(float volume) override;

  bool playEffect(const std::string& path) override;
  bool preloadEffect(const std::string& path) override;
  void stopEffects() override;
  void releaseIdleEffects() override;

 private:
  struct Loaded;
  struct Opening;

  /// Waits until the device is open, and takes in what was done meanwhile.
  void ready() const;

  mutable bool audible_ = false;
  std::unique_ptr<Loaded> loaded_;
  mutable std::unique_ptr<Opening> opening_;
};

}  // namespace park
