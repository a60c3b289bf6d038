#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/graphics/pending_image.h"
#include "engine/graphics/texture.h"

namespace park {

class Assets;

class TextureCache {
 public:
  TextureCache(Assets& assets, const ImageCodec& codec) : assets_(assets), codec_(codec) {}

  /// Loads on a miss, with the decoding in the background. A picture that cannot be read is noted and gives
  /// an empty texture.
  TexturePtr get(std::string_view name);

  /// Decodes in the background and keeps the picture for good. `done` runs on the main thread, in the order
  /// of the requests, whether or not the picture could be read.
  void preload(std::string_view name, std::function<void()> done);
  /// Calls the completions of the pictures that have been decoded.
  void deliverPreloads();
  /// Blocks until the background work has ended, which makes a simulated run repeatable.
  void awaitPreloads() const;

  /// Drops every picture that was not preloaded and that no node shows.
  void releaseUnused();

 private:
  struct Entry {
    TexturePtr texture;
    bool preloaded = false;
  };
  struct Preload {
    TexturePtr texture;
    std::function<void()> done;
  };

  Entry& entry(std::string_view name);
  TexturePtr load(const std::string& name);

  Assets& assets_;
  const ImageCodec& codec_;
  DecoderPool decoders_;
  std::map<std::string, Entry, std::less<>> entries_;
  std::deque<Preload> preloads_;
};

/// The running engine's cache.
TextureCache& textures();

}  // namespace park
