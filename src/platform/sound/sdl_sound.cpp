#include "platform/sound/sdl_sound.h"

#include <map>

#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include "platform/sdl_handles.h"

namespace park {
namespace {

constexpr int kSampleRate = 44'100;
/// About 12 ms, so that an instrument answers the finger at once.
constexpr int kBufferSamples = 512;
/// Enough for a glide across an instrument, whose notes ring on.
constexpr int kChannels = 48;

using MusicHandle = Handle<Mix_Music, Mix_FreeMusic>;

/// The system's sound libraries complain at length when they find no device.
class MutedStandardError {
 public:
  MutedStandardError() {
    const int nowhere = open("/dev/null", O_WRONLY);
    dup2(nowhere, STDERR_FILENO);
    close(nowhere);
  }
  MutedStandardError(const MutedStandardError&) = delete;
  ~MutedStandardError() {
    dup2(saved_, STDERR_FILENO);
    close(saved_);
  }

 private:
  int saved_ = dup(STDERR_FILENO);
};

/// `driver` is null for the system's own.
bool openAudio(const char* driver) {
  const MutedStandardError muted;
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, driver ? SDL_HINT_OVERRIDE : SDL_HINT_DEFAULT);
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) == 0) return true;
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return false;
}

MusicHandle openStream(const std::string& path) {
  return MusicHandle(Mix_LoadMUS(path.c_str()));
}

bool isSounding(const Mix_Chunk* chunk) {
  for (int channel = 0; channel < kChannels; ++channel) {
    if (Mix_Playing(channel) && Mix_GetChunk(channel) == chunk) return true;
  }
  return false;
}

}  // namespace

struct SdlSound::Loaded {
  struct Effect {
    /// Null in silence, where nothing is decoded.
    Handle<Mix_Chunk, Mix_FreeChunk> chunk;
    bool playable = false;
    bool preloaded = false;
  };

  MusicHandle music;
  std::map<std::string, Effect> effects;

  Effect& effect(const std::string& path, bool decode) {
    const auto [entry, isNew] = effects.try_emplace(path);
    Effect& effect = entry->second;
    if (isNew) {
      if (decode) effect.chunk.reset(Mix_LoadWAV(path.c_str()));
      effect.playable = decode ? effect.chunk != nullptr : openStream(path) != nullptr;
    }
    return effect;
  }
};

SdlSound::SdlSound(Output output)
    : audible_(output == Output::Speakers && openAudio(nullptr)), loaded_(std::make_unique<Loaded>()) {
  // The mixer opens no file until it has a device, even one that plays nothing.
  if (!audible_) openAudio("dummy");
  Mix_AllocateChannels(kChannels);
}

SdlSound::~SdlSound() {
  loaded_.reset();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::optional<Micros> SdlSound::playMusic(const std::string& path, bool loop) {
  loaded_->music = openStream(path);
  if (!loaded_->music) return std::nullopt;
  const double seconds = Mix_MusicDuration(loaded_->music.get());
  if (audible_) Mix_PlayMusic(loaded_->music.get(), loop ? -1 : 1);
  return toMicros(std::max(seconds, 0.0));
}

void SdlSound::stopMusic() {
  loaded_->music.reset();
}

bool SdlSound::isMusicAudible() const {
  return audible_ && Mix_PlayingMusic();
}

void SdlSound::setMusicVolume(float volume) {
  Mix_VolumeMusic(static_cast<int>(volume * MIX_MAX_VOLUME));
}

bool SdlSound::playEffect(const std::string& path) {
  const Loaded::Effect& effect = loaded_->effect(path, audible_);
  if (effect.chunk) {
    // With every channel busy, the oldest sound gives way.
    constexpr int kAny = -1;
    const int free = Mix_GroupAvailable(kAny);
    Mix_PlayChannel(free >= 0 ? free : Mix_GroupOldest(kAny), effect.chunk.get(), 0);
  }
  return effect.playable;
}

bool SdlSound::preloadEffect(const std::string& path) {
  Loaded::Effect& effect = loaded_->effect(path, audible_);
  effect.preloaded = true;
  return effect.playable;
}

void SdlSound::stopEffects() {
  if (audible_) Mix_HaltChannel(-1);
}

void SdlSound::releaseIdleEffects() {
  std::erase_if(loaded_->effects, [](const auto& item) {
    const Loaded::Effect& effect = item.second;
    return !effect.preloaded && !(effect.chunk && isSounding(effect.chunk.get()));
  });
}

}  // namespace park
