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

  bool audible_;
  std::unique_ptr<Loaded> loaded_;
};

}  // namespace park
