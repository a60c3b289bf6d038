#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/pending_image.h"
#include "engine/graphics/texture.h"

namespace park {

class Assets;

/// The file that gives each built picture's size in the view, whatever its pixels.
inline constexpr std::string_view kPictureSizesFile = "picture_sizes.txt";
/// Holds each built picture at half its size, which is all that a small window needs.
inline constexpr std::string_view kHalvedFolder = "half/";

class TextureCache {
 public:
  TextureCache(Assets& assets, const ImageCodec& codec);

  /// Loads on a miss, with the decoding in the background. A picture that cannot be read is noted and gives
  /// an empty texture.
  TexturePtr get(std::string_view name);

  /// Decodes in the background and keeps the picture for good. `done` runs on the main thread, in the order
  /// of the requests, whether or not the picture could be read.
  void preload(std::string_view name, std::function<void()> done);
  /// Calls the completions of the pictures that have been decoded.
  void deliverPreloads();
  /// Blocks until the background work has ended, pictures decoded again for another density included, which
  /// makes a simulated run repeatable.
  void awaitDecoding();

  /// Drops every picture that was not preloaded and that no node shows.
  void releaseUnused();

  /// The canvas's whole pixels to a unit of the view. Pictures loaded from now on are halved where they have
  /// at least twice as many.
  void wantDensity(int density) { density_ = density; }
  /// The pixels of a picture anew, decoded in the background for `density`.
  std::shared_ptr<const PendingImage> decodeAgain(const std::string& name, Size viewSize, int density);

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
  /// Where the copy of a built picture at half its size is, or "".
  std::string halfPath(const std::string& name) const;
  TexturePtr load(const std::string& name);
  std::shared_ptr<const PendingImage> decode(const std::string& name, Size viewSize, int density);

  Assets& assets_;
  const ImageCodec& codec_;
  std::map<std::string, Size, std::less<>> viewSizes_;
  int density_ = 1;
  DecoderPool decoders_;
  std::map<std::string, Entry, std::less<>> entries_;
  std::deque<Preload> preloads_;
  /// The pictures given to the decoders again since the last wait.
  std::vector<std::weak_ptr<const PendingImage>> decoding_;
};

/// The running engine's cache.
TextureCache& textures();

}  // namespace park
