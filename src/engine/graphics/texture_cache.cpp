#include "engine/graphics/texture_cache.h"

#include "engine/platform.h"
#include "engine/storage/assets.h"

namespace park {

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

void TextureCache::awaitPreloads() const {
  for (const Preload& preload : preloads_) preload.texture->image();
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

TexturePtr TextureCache::load(const std::string& name) {
  const std::string path = assets_.path(name);
  if (const std::optional<Size> size = codec_.peekSize(path)) {
    auto pending = std::make_shared<PendingImage>(codec_, path);
    decoders_.enqueue(pending);
    return std::make_shared<Texture>(name, *size, std::move(pending));
  }
  std::optional<Image> image = codec_.decode(path);
  if (!image) assets_.noteMissing(name);
  return std::make_shared<Texture>(name, std::move(image).value_or(Image{}));
}

}  // namespace park
