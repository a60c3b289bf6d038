#include "engine/graphics/texture_cache.h"

#include "engine/platform.h"
#include "engine/storage/assets.h"

namespace park {

TexturePtr texture(std::string_view name) {
  return textures().get(name);
}

TexturePtr TextureCache::get(std::string_view name) {
  if (const auto found = entries_.find(name); found != entries_.end()) return found->second.texture;
  return insert(std::string(name), codec_.decode(assets_.path(name))).texture;
}

void TextureCache::preload(std::string name, std::function<void()> done) {
  auto image = decoders_.decode(assets_.path(name));
  preloads_.push_back({std::move(name), std::move(image), std::move(done)});
}

void TextureCache::deliverPreloads() {
  while (!preloads_.empty() &&
         preloads_.front().image.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
    Preload preload = std::move(preloads_.front());
    preloads_.pop_front();
    insert(preload.name, preload.image.get()).preloaded = true;
    preload.done();
  }
}

void TextureCache::awaitPreloads() const {
  for (const Preload& preload : preloads_) preload.image.wait();
}

void TextureCache::releaseUnused() {
  std::erase_if(entries_, [](const auto& item) {
    return !item.second.preloaded && item.second.texture.use_count() == 1;
  });
}

TextureCache::Entry& TextureCache::insert(const std::string& name, std::optional<Image> image) {
  if (!image) assets_.noteMissing(name);
  Entry& entry = entries_[name];
  if (!entry.texture) entry.texture = std::make_shared<Texture>(name, std::move(image).value_or(Image{}));
  return entry;
}

}  // namespace park
