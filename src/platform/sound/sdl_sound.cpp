#include "platform/sound/sdl_sound.h"

#include <deque>
#include <map>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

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

/// With the driver that the hint names, or the system's own.
bool openAudio() {
  const MutedStandardError muted;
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

/// Opens the speakers, or a device that plays nothing where there are none, and gives whether they are
/// audible.
bool openDevice(bool speakers) {
  const bool audible = speakers && openAudio();
  // The mixer opens no file until it has a device, even one that plays nothing.
  if (!audible) {
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    openAudio();
  }
  Mix_AllocateChannels(kChannels);
  return audible;
}

}  // namespace

struct SdlSound::Loaded {
  struct Effect {
    /// Null in silence, where nothing is decoded.
    Handle<Mix_Chunk, Mix_FreeChunk> chunk;
    bool playable = false;
    bool preloaded = false;
  };

  static Effect load(const std::string& path, bool decode) {
    Effect effect;
    if (decode) effect.chunk.reset(Mix_LoadWAV(path.c_str()));
    effect.playable = decode ? effect.chunk != nullptr : openStream(path) != nullptr;
    return effect;
  }

  MusicHandle music;
  std::map<std::string, Effect> effects;

  Effect& effect(const std::string& path, bool decode) {
    const auto [entry, isNew] = effects.try_emplace(path);
    if (isNew) entry->second = load(path, decode);
    return entry->second;
  }
};

/// The speakers being opened on a thread of their own, with the effects preloaded meanwhile, which that
/// thread decodes once the device is open.
struct SdlSound::Opening {
  Opening() {
    // Set here rather than on the thread, since the main thread reads other hints meanwhile.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, SDL_getenv("SDL_AUDIODRIVER"), SDL_HINT_OVERRIDE);
    thread = std::thread([this] { run(); });
  }

  void run() {
    // This hint exists already, so that the thread changes only its value, which nothing else reads.
    audible = openDevice(true);
    for (;;) {
      std::string path;
      {
        const std::scoped_lock lock(mutex);
        if (queued.empty()) {
          finished = true;
          return;
        }
        path = std::move(queued.front());
        queued.pop_front();
      }
      Loaded::Effect effect = Loaded::load(path, audible);
      const std::scoped_lock lock(mutex);
      decoded.emplace_back(std::move(path), std::move(effect));
    }
  }

  /// False once the thread takes no more effects.
  bool queue(const std::string& path) {
    const std::scoped_lock lock(mutex);
    if (finished) return false;
    queued.push_back(path);
    return true;
  }

  std::mutex mutex;
  std::deque<std::string> queued;
  std::vector<std::pair<std::string, Loaded::Effect>> decoded;
  bool finished = false;
  /// Written before `finished`, and read after the thread has ended.
  bool audible = false;
  /// The music's volume, kept until there is a device.
  std::optional<float> volume;
  std::thread thread;
};

SdlSound::SdlSound(Output output) : loaded_(std::make_unique<Loaded>()) {
  if (output == Output::Speakers) {
    opening_ = std::make_unique<Opening>();
  } else {
    audible_ = openDevice(false);
  }
}

void SdlSound::ready() const {
  if (!opening_) return;
  opening_->thread.join();
  audible_ = opening_->audible;
  for (auto& [path, effect] : opening_->decoded) {
    const auto [entry, isNew] = loaded_->effects.try_emplace(path, std::move(effect));
    entry->second.preloaded = true;
  }
  if (opening_->volume) Mix_VolumeMusic(static_cast<int>(*opening_->volume * MIX_MAX_VOLUME));
  opening_.reset();
}

SdlSound::~SdlSound() {
  ready();
  loaded_.reset();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::optional<Micros> SdlSound::playMusic(const std::string& path, bool loop) {
  ready();
  loaded_->music = openStream(path);
  if (!loaded_->music) return std::nullopt;
  const double seconds = Mix_MusicDuration(loaded_->music.get());
  if (audible_) Mix_PlayMusic(loaded_->music.get(), loop ? -1 : 1);
  return toMicros(std::max(seconds, 0.0));
}

// Until the device is open, no music plays and no effect sounds; these need not wait for it.

void SdlSound::stopMusic() {
  loaded_->music.reset();
}

bool SdlSound::isMusicAudible() const {
  return !opening_ && audible_ && Mix_PlayingMusic();
}

void SdlSound::setMusicVolume(float volume) {
  if (opening_) {
    opening_->volume = volume;
    return;
  }
  Mix_VolumeMusic(static_cast<int>(volume * MIX_MAX_VOLUME));
}

bool SdlSound::playEffect(const std::string& path) {
  ready();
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
  // Whether the file plays is known once it is decoded; until then, whether it is there.
  if (opening_ && opening_->queue(path)) return access(path.c_str(), R_OK) == 0;
  ready();
  Loaded::Effect& effect = loaded_->effect(path, audible_);
  effect.preloaded = true;
  return effect.playable;
}

void SdlSound::stopEffects() {
  if (!opening_ && audible_) Mix_HaltChannel(-1);
}

void SdlSound::releaseIdleEffects() {
  if (opening_) return;
  std::erase_if(loaded_->effects, [](const auto& item) {
    const Loaded::Effect& effect = item.second;
    return !effect.preloaded && !(effect.chunk && isSounding(effect.chunk.get()));
  });
}

}  // namespace park
