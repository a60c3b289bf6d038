#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/audio.h"
#include "engine/core/random.h"
#include "engine/graphics/texture_cache.h"
#include "engine/platform.h"
#include "engine/scene/director.h"
#include "engine/storage/assets.h"
#include "engine/storage/settings.h"
#include "engine/storage/texts.h"

namespace park {

/// The bits of each channel and buffer that an app asks of a GPU.
struct ContextAttributes {
  int red;
  int green;
  int blue;
  int alpha;
  int depth;
  int stencil;
  int multisamples;
};

/// The points in an app's life at which its host calls it.
class Application {
 public:
  virtual ~Application() = default;

  /// Asked before the window exists.
  virtual ContextAttributes contextAttributes() const = 0;
  virtual void launched() = 0;
  virtual void enteredBackground() = 0;
  virtual void enteredForeground() = 0;
};

struct EngineOptions {
  std::string assetsFolder;
  /// An absolute path to a folder that exists and can be written.
  std::string dataFolder;
  std::uint64_t seed = 0;
  /// Seconds since 1970.
  std::function<std::int64_t()> calendarClock;
};

/// Owns the services that games reach through director(), audio(), settings() and the like. One engine runs
/// at a time, on one thread.
class Engine {
 public:
  Engine(const Platform& platform, EngineOptions options);

  /// Runs one frame of 1/40 s.
  void step();

  const std::string& dataFolder() const { return options_.dataFolder; }
  /// Seconds since 1970.
  std::int64_t calendarTime() const { return options_.calendarClock(); }

 private:
  /// Makes the engine the running one for as long as any of its other members lives.
  struct Registration {
    explicit Registration(Engine& engine);
    Registration(const Registration&) = delete;
    ~Registration();
  };

  friend const Platform& platform();
  friend Random& rng();
  friend Assets& assets();
  friend Texts& texts();
  friend Settings& settings();
  friend TextureCache& textures();
  friend Audio& audio();
  friend Director& director();

  Registration registration_{*this};
  Platform platform_;
  EngineOptions options_;
  Random random_;
  Assets assets_;
  Texts texts_;
  Settings settings_;
  TextureCache textures_;
  Audio audio_;
  Director director_;
};

/// The running engine.
Engine& engine();

}  // namespace park
