#include "platform/graphics/picture_cache.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <memory>

#include "platform/graphics/image_filters.h"

namespace park {
namespace {

/// Copies and pixels that have not been shown for this many frames are let go: a second, so that a picture
/// that pulses does not keep every size that it passed through.
constexpr std::uint64_t kKeptFrames = 40;
constexpr int kSweepEvery = 20;
/// Several views' worth of 1920 x 1080.
constexpr std::size_t kMostCopyBytes = 64 << 20;

std::uint64_t newSerial() {
  static std::atomic<std::uint64_t> last = 0;
  return ++last;
}

std::optional<Color> uniformColour(const Image& image) {
  if (image.pixels.empty()) return std::nullopt;
  const Color first = image.pixels.front();
  if (!std::ranges::all_of(image.pixels, [&](Color pixel) { return pixel == first; })) return std::nullopt;
  return first;
}

// ARGB is what both the GPU and the software renderer draw fastest.
constexpr Uint32 kFormat = SDL_PIXELFORMAT_ARGB8888;

SurfaceHandle surfaceOf(const Image& image) {
  SurfaceHandle surface(SDL_CreateRGBSurfaceWithFormat(0, image.width, image.height, 32, kFormat));
  if (surface) {
    SDL_ConvertPixels(image.width, image.height, SDL_PIXELFORMAT_RGBA32, image.pixels.data(),
                      image.width * static_cast<int>(sizeof(Color)), kFormat, surface->pixels,
                      surface->pitch);
  }
  return surface;
}

TextureHandle textureOf(SDL_Renderer* renderer, const SDL_Surface& surface) {
  TextureHandle texture(SDL_CreateTexture(renderer, kFormat, SDL_TEXTUREACCESS_STATIC, surface.w, surface.h));
  if (texture) {
    SDL_UpdateTexture(texture.get(), nullptr, surface.pixels, surface.pitch);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  }
  return texture;
}

void mirror(SDL_Surface& surface, int flip) {
  auto* const pixels = static_cast<Uint32*>(surface.pixels);
  const int stride = surface.pitch / 4;
  if (flip & SDL_FLIP_HORIZONTAL) {
    for (int y = 0; y < surface.h; ++y) std::reverse(pixels + y * stride, pixels + y * stride + surface.w);
  }
  if (flip & SDL_FLIP_VERTICAL) {
    for (int y = 0; y < surface.h / 2; ++y) {
      std::swap_ranges(pixels + y * stride, pixels + y * stride + surface.w,
                       pixels + (surface.h - 1 - y) * stride);
    }
  }
}

struct Facts : Texture::Upload {
  PictureFacts facts;
  /// One for each renderer that has drawn the picture.
  std::vector<std::unique_ptr<PictureCache::Entry>> entries;
};

Facts& factsOf(const Texture& texture) {
  if (!texture.upload()) {
    auto facts = std::make_unique<Facts>();
    const Image& image = texture.image();
    facts->facts = {.serial = newSerial(), .opaque = isOpaque(image), .uniform = uniformColour(image)};
    texture.upload() = std::move(facts);
  }
  return static_cast<Facts&>(*texture.upload());
}

}  // namespace

struct PictureCache::Copy {
  int level;
  SDL_Rect from;
  int width;
  int height;
  int flip;
  std::uint64_t generation;
  std::uint64_t lastShown;
  TextureHandle texture;

  std::size_t bytes() const { return static_cast<std::size_t>(width) * height * 4; }
};

struct PictureCache::Entry {
  struct Level {
    TextureHandle whole;
    SurfaceHandle pixels;
    std::uint64_t pixelsLastUsed = 0;
  };

  explicit Entry(PictureCache& owner) : owner(&owner) { owner.entries_.insert(this); }
  Entry(const Entry&) = delete;
  ~Entry() {
    if (!owner) return;
    owner->entries_.erase(this);
    forget([](const Copy&) { return true; });
  }

  void forget(const auto& unwanted) {
    std::erase_if(copies, [&](const Copy& copy) {
      if (!unwanted(copy)) return false;
      if (owner) owner->copyBytes_ -= copy.bytes();
      return true;
    });
  }

  void forgetOld(std::uint64_t frame, std::uint64_t generation) {
    forget([&](const Copy& copy) {
      return copy.generation != generation || copy.lastShown + kKeptFrames < frame;
    });
    for (Level& level : levels) {
      if (level.pixels && level.pixelsLastUsed + kKeptFrames < frame) level.pixels.reset();
    }
  }

  PictureCache* owner;
  std::array<Level, kLevels> levels;
  std::vector<Copy> copies;
};

PictureCache::PictureCache(SDL_Renderer& renderer) : renderer_(&renderer) {}

PictureCache::~PictureCache() {
  // Textures that outlive the cache keep their entries, emptied while the renderer still lives.
  for (Entry* entry : entries_) {
    entry->owner = nullptr;
    entry->copies.clear();
    for (Entry::Level& level : entry->levels) level.whole.reset();
  }
}

const PictureFacts& PictureCache::facts(const Texture& texture) {
  return factsOf(texture).facts;
}

PictureCache::Entry& PictureCache::entryFor(const Texture& texture) {
  Facts& facts = factsOf(texture);
  const auto mine = std::ranges::find(facts.entries, this, &Entry::owner);
  if (mine != facts.entries.end()) return **mine;
  return *facts.entries.emplace_back(std::make_unique<Entry>(*this));
}

SDL_Surface* PictureCache::pixels(Entry& entry, const Texture& texture, int level) {
  Entry::Level& kept = entry.levels[level];
  kept.pixelsLastUsed = frame_;
  if (kept.pixels) return kept.pixels.get();
  Image image = level == 0 ? texture.image() : halved(texture.image());
  for (int i = 1; i < level; ++i) image = halved(image);
  if (!facts(texture).opaque) bleedEdges(image);
  kept.pixels = surfaceOf(image);
  return kept.pixels.get();
}

SDL_Texture* PictureCache::level(const Texture& texture, int level) {
  Entry& entry = entryFor(texture);
  TextureHandle& whole = entry.levels[level].whole;
  if (!whole) {
    if (SDL_Surface* const source = pixels(entry, texture, level)) whole = textureOf(renderer_, *source);
  }
  return whole.get();
}

PictureCache::Copy* PictureCache::find(Entry& entry, int level, const SDL_Rect& from, int width, int height,
                                       int flip) {
  for (Copy& copy : entry.copies) {
    if (copy.level == level && copy.width == width && copy.height == height && copy.flip == flip &&
        copy.generation == generation_ && SDL_RectEquals(&copy.from, &from)) {
      copy.lastShown = frame_;
      return &copy;
    }
  }
  return nullptr;
}

void PictureCache::keep(const Texture& texture, int level, const SDL_Rect& from, int width, int height,
                        int flip) {
  find(entryFor(texture), level, from, width, height, flip);
}

SDL_Texture* PictureCache::scaled(const Texture& texture, int level, const SDL_Rect& from, int width,
                                  int height, int flip) {
  Entry& entry = entryFor(texture);
  if (Copy* const copy = find(entry, level, from, width, height, flip)) return copy->texture.get();

  SDL_Surface* const source = pixels(entry, texture, level);
  const SurfaceHandle stretched(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, kFormat));
  if (!source || !stretched || SDL_SoftStretchLinear(source, &from, stretched.get(), nullptr) != 0) {
    return nullptr;
  }
  mirror(*stretched, flip);
  TextureHandle made = textureOf(renderer_, *stretched);
  SDL_Texture* const result = made.get();
  const Copy& copy =
      entry.copies.emplace_back(Copy{level, from, width, height, flip, generation_, frame_, std::move(made)});
  copyBytes_ += copy.bytes();
  return result;
}

void PictureCache::keepWithinBudget() {
  std::vector<std::pair<std::uint64_t, Entry*>> shown;
  for (Entry* entry : entries_) {
    for (const Copy& copy : entry->copies) shown.emplace_back(copy.lastShown, entry);
  }
  std::ranges::sort(shown, {}, &std::pair<std::uint64_t, Entry*>::first);
  // The copies of the current frame stay.
  for (const std::pair<std::uint64_t, Entry*>& oldest : shown) {
    if (copyBytes_ <= kMostCopyBytes || oldest.first + 1 >= frame_) break;
    oldest.second->forget([&](const Copy& copy) { return copy.lastShown == oldest.first; });
  }
}

void PictureCache::endFrame() {
  ++frame_;
  if (frame_ % kSweepEvery == 0) {
    for (Entry* entry : entries_) entry->forgetOld(frame_, generation_);
  }
  if (copyBytes_ > kMostCopyBytes) keepWithinBudget();
}

}  // namespace park
