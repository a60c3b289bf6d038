#pragma once

// What the engine needs from the machine that it runs on. Drawing is in graphics/canvas.h.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/geometry.h"
#include "engine/core/time.h"
#include "engine/graphics/image.h"

namespace park {

class ImageCodec {
 public:
  virtual ~ImageCodec() = default;

  /// Reads a PNG or JPEG file. May be called from any thread.
  virtual std::optional<Image> decode(const std::string& path) const = 0;
  /// The size without decoding, where that is easy to tell and the file looks whole.
  virtual std::optional<Size> peekSize(const std::string& path) const = 0;
  /// False unless the whole file was written.
  virtual bool writePng(const Image& image, const std::string& path) const = 0;
};

/// The one bundled font. Measures are in ems, so they hold at every size.
class Typeface {
 public:
  virtual ~Typeface() = default;

  virtual float advance(char32_t character) = 0;
  virtual float lineHeight() const = 0;
  /// One line of white text, `emPixels` to the em.
  virtual Image rasterise(const std::string& line, int emPixels) = 0;
};

class SoundDevice {
 public:
  virtual ~SoundDevice() = default;

  /// Replaces the music. Gives its length, or nothing if the file cannot be played.
  virtual std::optional<Micros> playMusic(const std::string& path, bool loop) = 0;
  virtual void stopMusic() = 0;
  virtual bool isMusicAudible() const = 0;
  virtual void setMusicVolume(float volume) = 0;

  /// False if the file cannot be played.
  virtual bool playEffect(const std::string& path) = 0;
  virtual bool preloadEffect(const std::string& path) = 0;
  virtual void stopEffects() = 0;
  /// Frees the effects that are neither sounding nor preloaded.
  virtual void releaseIdleEffects() = 0;
};

class HttpClient {
 public:
  /// `succeeded` means that the server answered without an error status.
  using Completion = std::function<void(bool succeeded)>;

  virtual ~HttpClient() = default;

  /// Posts a form body in the background.
  virtual void post(const std::string& url, const std::string& body, Completion done) = 0;
  /// Calls the completions of the posts that have ended. The engine does this once a frame.
  virtual void deliverAnswers() = 0;
};

/// The user's desktop.
class Shell {
 public:
  virtual ~Shell() = default;

  virtual void openUrl(const std::string& url) = 0;
  /// Starts text entry; an input method keeps its own window clear of `area`.
  virtual void beginTextInput(const Rect& area) = 0;
  virtual void endTextInput() = 0;
};

/// Calls into the host activity by method name and signature.
class HostBridge {
 public:
  using Object = const void*;

  virtual ~HostBridge() = default;

  /// Null if there is no such method.
  virtual Object callStatic(std::string_view name, std::string_view signature) = 0;
  /// False if there is no such method.
  virtual bool call(Object object, std::string_view name, std::string_view signature, bool argument) = 0;
};

/// All of these outlive the engine.
struct Platform {
  ImageCodec& images;
  Typeface& typeface;
  SoundDevice& sound;
  HttpClient& http;
  Shell& shell;
  HostBridge& bridge;
};

/// The running engine's platform.
const Platform& platform();

}  // namespace park
