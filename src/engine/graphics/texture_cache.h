#pragma once

#include <deque>
#include <functional>
#include <future>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/graphics/decoder_pool.h"
#include "engine/graphics/texture.h"

namespace park {

class Assets;

class TextureCache {
 public:
  TextureCache(Assets& assets, const ImageCodec& codec) : assets_(assets), codec_(codec), decoders_(codec) {}

  /// Loads on a miss. A picture that cannot be read is noted and gives an empty texture.
  TexturePtr get(std::string_view name);

  /// Decodes in the background and keeps the picture for good. `done` runs on the main thread, in the order
  /// of the requests, whether or not the picture could be read.
  void preload(std::string name, std::function<void()> done);
  /// Takes in the pictures that have been decoded, and calls their completions.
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
    std::string name;
    std::future<std::optional<Image>> image;
    std::function<void()> done;
  };

  Entry& insert(const std::string& name, std::optional<Image> image);

  Assets& assets_;
  const ImageCodec& codec_;
  DecoderPool decoders_;
  std::map<std::string, Entry, std::less<>> entries_;
  std::deque<Preload> preloads_;
};

/// The running engine's cache.
TextureCache& textures();

}  // namespace park
