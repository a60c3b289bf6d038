#include "engine/graphics/texture_cache.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/core/strings.h"
#include "engine/platform.h"
#include "engine/storage/assets.h"

namespace park {

TextureCache::TextureCache(Assets& assets, const ImageCodec& codec) : assets_(assets), codec_(codec) {
#ifdef __GLIBC__
  // Decoded pictures are large and live for a scene, and the decoders make larger ones still, which they soon
  // free. Once such a buffer is freed, glibc would keep the next ones in the heaps of the decoding threads
  // and seldom give them back; with a fixed threshold, each has a mapping of its own and is returned when
  // freed.
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
  // Each line is a name, a width and a height.
  for (const std::string& line : split(assets_.read(kPictureSizesFile), '\n')) {
    const std::vector<std::string> words = split(line, ' ');
    if (words.size() != 3) continue;
    const std::optional<int> width = parseInt(words[1]);
    const std::optional<int> height = parseInt(words[2]);
    if (width > 0 && height > 0) viewSizes_[words[0]] = Size{*width, *height};
  }
}

TexturePtr texture(std::string_view name) {
  return textures().get(name);
}

TexturePtr TextureCache::get(std::string_view name) {
  return entry(name).texture;
}

void TextureCache::preload(std::string_view name, std::function<void()> done) {
  Entry& loaded = entry(name);
  loaded.preloaded = true;
  preloads_.push_back({loaded.texture, std::move(done)});
}

void TextureCache::deliverPreloads() {
  while (!preloads_.empty() && preloads_.front().texture->isDecoded()) {
    const Preload preload = std::move(preloads_.front());
    preloads_.pop_front();
    preload.done();
  }
}

void TextureCache::awaitDecoding() {
  for (const Preload& preload : preloads_) preload.texture->image();
  for (const auto& pending : decoding_) {
    if (const auto image = pending.lock()) image->get();
  }
  decoding_.clear();
}

void TextureCache::releaseUnused() {
  std::erase_if(entries_, [](const auto& item) {
    return !item.second.preloaded && item.second.texture.use_count() == 1;
  });
}

TextureCache::Entry& TextureCache::entry(std::string_view name) {
  if (const auto found = entries_.find(name); found != entries_.end()) return found->second;
  const std::string key(name);
  return entries_[key] = {load(key)};
}

std::shared_ptr<const PendingImage> TextureCache::decode(const std::string& name, Size viewSize,
                                                         int density) {
  auto pending =
      std::make_shared<PendingImage>(codec_, assets_.path(name), viewSize, density, halfPath(name));
  decoders_.enqueue(pending);
  return pending;
}

std::shared_ptr<const PendingImage> TextureCache::decodeAgain(const std::string& name, Size viewSize,
                                                              int density) {
  auto pending = decode(name, viewSize, density);
  std::erase_if(decoding_, [](const auto& image) { return image.expired(); });
  decoding_.push_back(pending);
  return pending;
}

std::string TextureCache::halfPath(const std::string& name) const {
  return viewSizes_.contains(name) ? assets_.path(concat(kHalvedFolder, name)) : std::string();
}

TexturePtr TextureCache::load(const std::string& name) {
  // A built picture has its size in the view from the list, so that a file of another density cannot change
  // it; any other has a pixel to the unit. An empty size stands for the file's own.
  const std::string path = assets_.path(name);
  const auto listed = viewSizes_.find(name);
  const Size viewSize = listed != viewSizes_.end() ? listed->second : Size{};
  const auto ownSizeIfEmpty = [&](Size fileSize) { return viewSize == Size{} ? fileSize : viewSize; };
  if (const std::optional<Size> peeked = codec_.peekSize(path)) {
    const Size size = ownSizeIfEmpty(*peeked);
    return std::make_shared<Texture>(name, size, decode(name, size, density_), this);
  }
  auto pending = std::make_shared<const PendingImage>(codec_, path, viewSize, density_, halfPath(name));
  if (pending->get().pixels.empty()) {
    assets_.noteMissing(name);
    return std::make_shared<Texture>(name, Image{});
  }
  return std::make_shared<Texture>(name, ownSizeIfEmpty(pending->fileSize()), std::move(pending), this);
}

}  // namespace park
