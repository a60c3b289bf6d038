#include "platform/graphics/picture_cache.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <memory>
#include <numbers>

#include "platform/graphics/image_filters.h"
#include "platform/graphics/image_surface.h"
#include "platform/graphics/pixel_blits.h"

namespace park {
namespace {

/// Copies and pixels that have not been shown for this many frames are let go: a second, so that a picture
/// that pulses does not keep every size that it passed through.
constexpr std::uint64_t kKeptFrames = 40;
constexpr int kSweepEvery = 20;
/// Several views' worth of 1920 x 1080.
constexpr std::size_t kMostCopyBytes = 64 << 20;
/// A few large pictures' worth.
constexpr std::size_t kMostSpareBytes = 12 << 20;
/// New pixels for copies are made this much larger, so that the next sizes of a pulse fit.
constexpr int kPixelsStep = 32;
/// Degrees within which a picture is taken to keep its angle as it pulses.
constexpr double kSameAngle = 0.01;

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

// In memory, pixels are kept as the canvas blends them: alpha highest, then red, green and blue.
constexpr Uint32 kFormat = SDL_PIXELFORMAT_ARGB8888;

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

bool sameTurn(const Turn& a, const Turn& b) {
  return a.centre.x == b.centre.x && a.centre.y == b.centre.y && a.width == b.width && a.height == b.height &&
         a.degrees == b.degrees && a.flip == b.flip;
}

/// The values of X, from 0 to `count`, at which `start + X * step` lies strictly between `low` and `high`.
std::pair<int, int> spanWithin(double start, double step, double low, double high, int count) {
  if (step == 0) return start > low && start < high ? std::pair{0, count} : std::pair{0, 0};
  double first = (low - start) / step;
  double last = (high - start) / step;
  if (first > last) std::swap(first, last);
  // A step of almost nothing, as along a row of a picture turned by a right angle, puts the ends far beyond
  // what an int holds: they are cut to the row before they are made whole.
  const auto within = [&](double value) { return static_cast<int>(std::clamp(value, 0.0, double(count))); };
  return {within(std::floor(first)), within(std::ceil(last) + 1)};
}

/// Fills `out`, which is `turn.place()`, with the part `from` of `source` turned, sampling it smoothly.
/// Outside the picture it is transparent.
void turnInto(const Image& source, const SDL_Rect& from, const Turn& turn, SDL_Surface& out) {
  const SDL_Rect place = turn.place();
  const int width = out.w;
  const int height = out.h;
  const double radians = turn.degrees * std::numbers::pi / 180;
  const double cos = std::cos(radians);
  const double sin = std::sin(radians);
  const double toSourceX = from.w / static_cast<double>(turn.width);
  const double toSourceY = from.h / static_cast<double>(turn.height);
  const double mirrorX = (turn.flip & SDL_FLIP_HORIZONTAL) ? -1 : 1;
  const double mirrorY = (turn.flip & SDL_FLIP_VERTICAL) ? -1 : 1;
  // A pixel's centre, from the picture's centre, is turned back and scaled into the source, where the
  // centres of texels lie at half units.
  const double centreX = turn.centre.x - place.x;
  const double centreY = turn.centre.y - place.y;
  const double stepX = cos * toSourceX * mirrorX;
  const double stepY = -sin * toSourceY * mirrorY;
  // Read four bytes at a time, red lowest.
  static_assert(sizeof(Color) == sizeof(Uint32));
  const auto* const texels = reinterpret_cast<const Uint32*>(source.pixels.data());
  const int stride = source.width;
  const int right = from.x + from.w - 1;
  const int bottom = from.y + from.h - 1;
  for (int y = 0; y < height; ++y) {
    Uint32* const row = static_cast<Uint32*>(out.pixels) + static_cast<std::ptrdiff_t>(y) * (out.pitch / 4);
    std::fill(row, row + width, 0);
    const double dy = y + 0.5 - centreY;
    const double dx = 0.5 - centreX;
    const double startX = from.x + from.w / 2.0 + (dx * cos + dy * sin) * toSourceX * mirrorX - 0.5;
    const double startY = from.y + from.h / 2.0 + (-dx * sin + dy * cos) * toSourceY * mirrorY - 0.5;
    // Only where a texel of the picture can be reached.
    const auto [fromX, toX] = spanWithin(startX, stepX, from.x - 1, from.x + from.w, width);
    const auto [fromY, toY] = spanWithin(startY, stepY, from.y - 1, from.y + from.h, width);
    // In 16.16 fixed point from here.
    const auto fixed = [](double value) { return static_cast<std::int32_t>(std::lround(value * 65536)); };
    const int first = std::max(fromX, fromY);
    std::int32_t sx = fixed(startX + first * stepX);
    std::int32_t sy = fixed(startY + first * stepY);
    const std::int32_t dsx = fixed(stepX);
    const std::int32_t dsy = fixed(stepY);
    for (int x = first; x < std::min(toX, toY); ++x, sx += dsx, sy += dsy) {
      const int x0 = sx >> 16;
      const int y0 = sy >> 16;
      const int fx = (sx >> 8) & 0xff;
      const int fy = (sy >> 8) & 0xff;
      const int weights[4] = {(256 - fx) * (256 - fy), fx * (256 - fy), (256 - fx) * fy, fx * fy};
      Uint32 taps[4];
      const bool inside = static_cast<unsigned>(x0 - from.x) < static_cast<unsigned>(from.w - 1) &&
                          static_cast<unsigned>(y0 - from.y) < static_cast<unsigned>(from.h - 1);
      if (inside) {
        const Uint32* const at = texels + static_cast<std::ptrdiff_t>(y0) * stride + x0;
        taps[0] = at[0];
        taps[1] = at[1];
        taps[2] = at[stride];
        taps[3] = at[stride + 1];
      } else {
        for (int tap = 0; tap < 4; ++tap) {
          const int tx = x0 + (tap & 1);
          const int ty = y0 + (tap >> 1);
          // Beyond the edge the picture's colour goes on, transparent, so that it does not darken there.
          const Uint32 texel = texels[static_cast<std::ptrdiff_t>(std::clamp(ty, from.y, bottom)) * stride +
                                      std::clamp(tx, from.x, right)];
          const bool within = tx >= from.x && tx <= right && ty >= from.y && ty <= bottom;
          taps[tap] = within ? texel : texel & 0xffffff;
        }
      }
      int alpha = 0;
      for (int tap = 0; tap < 4; ++tap) alpha += weights[tap] * static_cast<int>(taps[tap] >> 24);
      if (alpha < (1 << 15)) continue;
      int red = 0;
      int green = 0;
      int blue = 0;
      for (int tap = 0; tap < 4; ++tap) {
        red += weights[tap] * static_cast<int>(taps[tap] & 0xff);
        green += weights[tap] * static_cast<int>((taps[tap] >> 8) & 0xff);
        blue += weights[tap] * static_cast<int>((taps[tap] >> 16) & 0xff);
      }
      const auto channel = [](int sum) { return static_cast<Uint32>((sum + (1 << 15)) >> 16); };
      row[x] = channel(alpha) << 24 | channel(red) << 16 | channel(green) << 8 | channel(blue);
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
    const bool opaque = isOpaque(image);
    facts->facts = {.serial = newSerial(),
                    .opaque = opaque,
                    .opaquePart = opaque ? SDL_Rect{0, 0, image.width, image.height} : opaquePart(image),
                    .uniform = uniformColour(image)};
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
  /// In its top left.
  SurfaceHandle pixels;
  /// For a turned copy: the turn, its centre measured from the top left of its place, and where the copy
  /// lies from there.
  std::optional<Turn> turn;
  SDL_Point shift{};
  /// Whether it was turned, not stretched, so that it may be stretched from; and if so, the last turn that
  /// it was stretched to or made at, in which frame, and whether the picture was then changing its size.
  bool base = false;
  struct Stretched {
    Turn turn;
    std::uint64_t frame;
    bool changing;
  };
  std::optional<Stretched> stretched;
  /// A turned copy is mostly clear.
  std::vector<Run> runs;

  std::size_t bytes() const { return static_cast<std::size_t>(width) * height * 4; }
};

struct PictureCache::Entry {
  struct Level {
    /// With a GPU; without one, in memory.
    TextureHandle whole;
    SurfaceHandle wholePixels;
    /// Below the picture's own size, the halved pixels that the level is made from.
    Image pixels;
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
    std::erase_if(copies, [&](Copy& copy) {
      if (!unwanted(copy)) return false;
      if (!owner) return true;
      owner->copyBytes_ -= copy.bytes();
      if (copy.turn) --owner->turnedCopies_;
      owner->spare(std::move(copy.pixels));
      return true;
    });
  }

  void forgetOld(std::uint64_t frame, std::uint64_t generation) {
    forget([&](const Copy& copy) {
      return copy.generation != generation || copy.lastShown + kKeptFrames < frame;
    });
    for (Level& level : levels) {
      if (level.pixelsLastUsed + kKeptFrames < frame) level.pixels = {};
    }
  }

  PictureCache* owner;
  /// The frame that last drew the picture in any way.
  std::uint64_t lastDrawn = 0;
  std::array<Level, kLevels> levels;
  std::vector<Copy> copies;
  /// The last sizes at which a large picture was shown, with a copy or without: when last, and whether it was
  /// changing its size then.
  struct Shown {
    int level;
    SDL_Rect from;
    int width;
    int height;
    int flip;
    std::uint64_t frame = 0;
    bool changing = false;
  };
  std::vector<Shown> shown;
};

PictureCache::PictureCache(SDL_Renderer& renderer) : renderer_(&renderer) {}

PictureCache::~PictureCache() {
  // Textures that outlive the cache keep their entries, emptied while the renderer still lives.
  for (Entry* entry : entries_) {
    entry->owner = nullptr;
    entry->copies.clear();
    for (Entry::Level& level : entry->levels) {
      level.whole.reset();
      level.wholePixels.reset();
    }
  }
}

const PictureFacts& PictureCache::facts(const Texture& texture) {
  return factsOf(texture).facts;
}

PictureCache::Entry& PictureCache::entryFor(const Texture& texture) {
  Facts& facts = factsOf(texture);
  const auto mine = std::ranges::find(facts.entries, this, &Entry::owner);
  Entry& entry =
      mine != facts.entries.end() ? **mine : *facts.entries.emplace_back(std::make_unique<Entry>(*this));
  entry.lastDrawn = frame_;
  return entry;
}

const Image& PictureCache::pixels(Entry& entry, const Texture& texture, int level) {
  // A picture's own pixels have their edges bled as they are decoded, and are used as they are.
  if (level == 0) return texture.image();
  Entry::Level& kept = entry.levels[level];
  kept.pixelsLastUsed = frame_;
  if (!kept.pixels.pixels.empty()) return kept.pixels;
  Image image = halved(texture.image());
  for (int i = 1; i < level; ++i) image = halved(image);
  if (!facts(texture).opaque) bleedEdges(image);
  kept.pixels = std::move(image);
  return kept.pixels;
}

SDL_Texture* PictureCache::level(const Texture& texture, int level) {
  Entry& entry = entryFor(texture);
  TextureHandle& whole = entry.levels[level].whole;
  if (whole) return whole.get();
  // A GPU takes the pixels as they are.
  const Image& source = pixels(entry, texture, level);
  whole.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, source.width,
                                source.height));
  if (!whole) return nullptr;
  SDL_UpdateTexture(whole.get(), nullptr, source.pixels.data(),
                    source.width * static_cast<int>(sizeof(Color)));
  SDL_SetTextureScaleMode(whole.get(), SDL_ScaleModeLinear);
  return whole.get();
}

const SDL_Surface* PictureCache::levelPixels(const Texture& texture, int level) {
  Entry& entry = entryFor(texture);
  SurfaceHandle& whole = entry.levels[level].wholePixels;
  if (whole) return whole.get();
  const Image& source = pixels(entry, texture, level);
  whole.reset(SDL_CreateRGBSurfaceWithFormat(0, source.width, source.height, 32, kFormat));
  if (!whole) return nullptr;
  SDL_ConvertPixels(source.width, source.height, SDL_PIXELFORMAT_RGBA32, source.pixels.data(),
                    source.width * static_cast<int>(sizeof(Color)), kFormat, whole->pixels, whole->pitch);
  return whole.get();
}

PictureCache::Copy* PictureCache::find(Entry& entry, int level, const SDL_Rect& from, int width, int height,
                                       int flip) {
  for (Copy& copy : entry.copies) {
    if (copy.level == level && copy.width == width && copy.height == height && copy.flip == flip &&
        copy.generation == generation_ && SDL_RectEquals(&copy.from, &from) && !copy.turn) {
      copy.lastShown = frame_;
      return &copy;
    }
  }
  return nullptr;
}

bool PictureCache::keep(const Texture& texture, int level, const SDL_Rect& from, int width, int height,
                        int flip) {
  return find(entryFor(texture), level, from, width, height, flip) != nullptr;
}

bool PictureCache::isChangingSize(const Texture& texture, int level, const SDL_Rect& from, int width,
                                  int height, int flip) {
  // As many as a pulse passes through.
  constexpr std::size_t kMostSizes = 64;
  // A small copy costs little to make, and less to draw from than stretching does.
  constexpr long kLeastChanging = 1L << 16;
  Entry& entry = entryFor(texture);
  const bool copied = find(entry, level, from, width, height, flip) != nullptr;
  if (static_cast<long>(width) * height < kLeastChanging) return false;
  std::vector<Entry::Shown>& shown = entry.shown;
  auto same = std::ranges::find_if(shown, [&](const Entry::Shown& size) {
    return size.level == level && size.width == width && size.height == height && size.flip == flip &&
           SDL_RectEquals(&size.from, &from);
  });
  if (same != shown.end() && same->frame == frame_) return same->changing;
  // A picture that is new, or that was shown at this size in the frame before, keeps its size.
  const auto before = [&](const Entry::Shown& size) { return size.frame + 1 == frame_; };
  bool changing = !copied && std::ranges::any_of(shown, before) && (same == shown.end() || !before(*same));
  // One that comes back to a size, as a pulse does, is given a copy of it, so that from the next time round
  // it is only blended; one copy a frame, as each needs new memory.
  if (changing && same != shown.end() && !madeReturnCopy_) {
    changing = false;
    madeReturnCopy_ = true;
  }
  if (same == shown.end()) {
    if (shown.size() >= kMostSizes) shown.erase(std::ranges::min_element(shown, {}, &Entry::Shown::frame));
    same = shown.insert(shown.end(),
                        {.level = level, .from = from, .width = width, .height = height, .flip = flip});
  }
  same->frame = frame_;
  same->changing = changing;
  return changing;
}

SurfaceHandle PictureCache::levelSource(const Texture& texture, int level) {
  return viewOf(pixels(entryFor(texture), texture, level));
}

namespace {

bool fits(int width, int height, int textureWidth, int textureHeight) {
  return textureWidth >= width && textureHeight >= height &&
         static_cast<long>(textureWidth) * textureHeight <= 2L * width * height;
}

}  // namespace

void PictureCache::spareOneFor(int width, int height) {
  // A copy of a picture that this frame does not draw, as the frames of an animation give way to each other,
  // and the one shown longest ago. A picture that is drawn keeps its other sizes, which a pulse comes back
  // to; and turned copies that are stretched from are not let go. Without a GPU the frame is listed before
  // it is drawn, so that every picture that it draws is known by now.
  Entry* owner = nullptr;
  const Copy* oldest = nullptr;
  for (Entry* entry : entries_) {
    if (entry->lastDrawn >= frame_) continue;
    for (const Copy& copy : entry->copies) {
      if (copy.lastShown >= frame_ || copy.base || (oldest && copy.lastShown >= oldest->lastShown)) continue;
      if (!fits(width, height, copy.pixels->w, copy.pixels->h)) continue;
      owner = entry;
      oldest = &copy;
    }
  }
  if (oldest) owner->forget([&](const Copy& copy) { return &copy == oldest; });
}

SurfaceHandle PictureCache::reusedPixels(int width, int height) {
  // The smallest spare that is large enough, and not much too large.
  const auto bestSpare = [&] {
    auto best = spares_.end();
    for (auto spare = spares_.begin(); spare != spares_.end(); ++spare) {
      if (fits(width, height, spare->width, spare->height) &&
          (best == spares_.end() ||
           static_cast<long>(spare->width) * spare->height < static_cast<long>(best->width) * best->height)) {
        best = spare;
      }
    }
    return best;
  };
  auto best = bestSpare();
  if (best == spares_.end()) {
    spareOneFor(width, height);
    best = bestSpare();
  }
  if (best == spares_.end()) return nullptr;
  SurfaceHandle pixels = std::move(best->pixels);
  spares_.erase(best);
  return pixels;
}

SurfaceHandle PictureCache::freshPixels(int width, int height) {
  const auto roundUp = [](int size) { return (size + kPixelsStep - 1) / kPixelsStep * kPixelsStep; };
  return SurfaceHandle(SDL_CreateRGBSurfaceWithFormat(0, roundUp(width), roundUp(height), 32, kFormat));
}

bool PictureCache::reserve(int width, int height) {
  SurfaceHandle pixels = reusedPixels(width, height);
  const bool reused = pixels != nullptr;
  spare(reused ? std::move(pixels) : freshPixels(width, height));
  return reused;
}

SurfaceHandle PictureCache::newPixels(int width, int height, const auto& fill) {
  // Memory that is new to the process costs more to fill than the pixels do.
  SurfaceHandle pixels = reusedPixels(width, height);
  if (!pixels) pixels = freshPixels(width, height);
  if (!pixels) return nullptr;
  const SurfaceHandle part(
      SDL_CreateRGBSurfaceWithFormatFrom(pixels->pixels, width, height, 32, pixels->pitch, kFormat));
  return part && fill(*part) ? std::move(pixels) : nullptr;
}

void PictureCache::spare(SurfaceHandle pixels) {
  if (!pixels) return;
  const int width = pixels->w;
  const int height = pixels->h;
  spares_.push_back({std::move(pixels), width, height, frame_});
  const auto bytes = [&] {
    std::size_t sum = 0;
    for (const Spare& spare : spares_) sum += static_cast<std::size_t>(spare.width) * spare.height * 4;
    return sum;
  };
  while (spares_.size() > 1 && bytes() > kMostSpareBytes) spares_.erase(spares_.begin());
}

PictureCache::Piece PictureCache::scaled(const Texture& texture, int level, const SDL_Rect& from, int width,
                                         int height, int flip) {
  Entry& entry = entryFor(texture);
  const SDL_Rect whole{0, 0, width, height};
  if (const Copy* const copy = find(entry, level, from, width, height, flip)) {
    return {.pixels = copy->pixels.get(), .from = whole};
  }
  const Image& pixels = this->pixels(entry, texture, level);
  const SurfaceHandle source = viewOf(pixels);
  SurfaceHandle made = newPixels(width, height, [&](SDL_Surface& copy) {
    if (!source) return false;
    if (from.w == width && from.h == height) {
      const Color* const corner = &pixels.at(from.x, from.y);
      SDL_ConvertPixels(width, height, SDL_PIXELFORMAT_RGBA32, corner, source->pitch, kFormat, copy.pixels,
                        copy.pitch);
    } else {
      // Put in our order as they are stretched.
      stretchPixels(*source, from, copy, true);
    }
    mirror(copy, flip);
    return true;
  });
  if (!made) return {};
  const Copy& copy = entry.copies.emplace_back(Copy{.level = level,
                                                    .from = from,
                                                    .width = width,
                                                    .height = height,
                                                    .flip = flip,
                                                    .generation = generation_,
                                                    .lastShown = frame_,
                                                    .pixels = std::move(made)});
  copyBytes_ += copy.bytes();
  return {.pixels = copy.pixels.get(), .from = whole};
}

SDL_Rect Turn::place() const {
  const double radians = degrees * std::numbers::pi / 180;
  const double halfWidth = (std::abs(width * std::cos(radians)) + std::abs(height * std::sin(radians))) / 2;
  const double halfHeight = (std::abs(width * std::sin(radians)) + std::abs(height * std::cos(radians))) / 2;
  // A pixel more on each side, for the smoothed edge.
  const int left = static_cast<int>(std::floor(centre.x - halfWidth)) - 1;
  const int top = static_cast<int>(std::floor(centre.y - halfHeight)) - 1;
  return {left, top, static_cast<int>(std::ceil(centre.x + halfWidth)) + 1 - left,
          static_cast<int>(std::ceil(centre.y + halfHeight)) + 1 - top};
}

namespace {

/// The turn as a copy keeps it, its centre measured from the copy's top left.
Turn fromCorner(const Turn& turn) {
  const SDL_Rect place = turn.place();
  Turn local = turn;
  local.centre = {turn.centre.x - static_cast<float>(place.x), turn.centre.y - static_cast<float>(place.y)};
  return local;
}

}  // namespace

PictureCache::Copy* PictureCache::findTurned(Entry& entry, int level, const SDL_Rect& from,
                                             const Turn& local) {
  for (Copy& copy : entry.copies) {
    if (copy.turn && copy.level == level && copy.generation == generation_ &&
        SDL_RectEquals(&copy.from, &from) && sameTurn(*copy.turn, local)) {
      copy.lastShown = frame_;
      return &copy;
    }
  }
  return nullptr;
}

bool PictureCache::isBaseFor(const Copy& copy, int level, const SDL_Rect& from, const Turn& turn) const {
  // Turned, not stretched, from the same pixels, at the same angle.
  return copy.base && copy.level == level && copy.generation == generation_ &&
         SDL_RectEquals(&copy.from, &from) && copy.turn->flip == turn.flip &&
         std::abs(copy.turn->degrees - turn.degrees) <= kSameAngle;
}

PictureCache::Copy* PictureCache::findBase(Entry& entry, int level, const SDL_Rect& from, const Turn& turn) {
  // Stretched by more, it would blur; and it may be stretched only evenly, or it would be skewed.
  constexpr double kMostStretch = 1.25;
  constexpr double kUneven = 0.01;
  for (Copy& copy : entry.copies) {
    if (!isBaseFor(copy, level, from, turn)) continue;
    const double across = turn.width / copy.turn->width;
    const double down = turn.height / copy.turn->height;
    if (across < 1 / kMostStretch || across > kMostStretch || std::abs(across - down) > kUneven * across) {
      continue;
    }
    copy.lastShown = frame_;
    return &copy;
  }
  return nullptr;
}

PictureCache::Placed PictureCache::turned(const Texture& texture, int level, const SDL_Rect& from,
                                          const Turn& turn) {
  Entry& entry = entryFor(texture);
  const SDL_Rect place = turn.place();
  const Turn local = fromCorner(turn);
  const auto placed = [&](const Copy& copy) {
    return Placed{{.pixels = copy.pixels.get(), .from = {0, 0, copy.width, copy.height}, .runs = copy.runs},
                  {place.x + copy.shift.x, place.y + copy.shift.y, copy.width, copy.height}};
  };
  if (const Copy* const copy = findTurned(entry, level, from, local)) {
    // What it may be stretched from is kept too, as keep() keeps it where this frame does not paint it.
    keepBases(entry, level, from, turn);
    return placed(*copy);
  }
  if (from.w <= 0 || from.h <= 0) return {};

  Copy made{.level = level,
            .from = from,
            .flip = turn.flip,
            .generation = generation_,
            .lastShown = frame_,
            .turn = local};
  if (Copy* const base = findBase(entry, level, from, turn)) {
    const double stretch = turn.width / base->turn->width;
    made.width = static_cast<int>(std::lround(base->width * stretch));
    made.height = static_cast<int>(std::lround(base->height * stretch));
    made.shift = {static_cast<int>(std::lround(turn.centre.x - base->turn->centre.x * stretch)) - place.x,
                  static_cast<int>(std::lround(turn.centre.y - base->turn->centre.y * stretch)) - place.y};
    const SDL_Rect baseRect{0, 0, base->width, base->height};
    if (isChangingSize(*base, local)) {
      // A copy of each size would be shown once.
      return {{.pixels = base->pixels.get(), .from = baseRect, .runs = base->runs},
              {place.x + made.shift.x, place.y + made.shift.y, made.width, made.height}};
    }
    made.pixels = newPixels(made.width, made.height, [&](SDL_Surface& stretched) {
      stretchPixels(*base->pixels, baseRect, stretched, false, base->runs, &made.runs);
      return true;
    });
  } else {
    made.width = place.w;
    made.height = place.h;
    made.base = true;
    made.stretched = Copy::Stretched{.turn = local, .frame = frame_, .changing = false};
    made.pixels = newPixels(made.width, made.height, [&](SDL_Surface& copy) {
      turnInto(pixels(entry, texture, level), from, turn, copy);
      made.runs = runsOf(copy);
      return true;
    });
  }
  if (!made.pixels) return {};
  const Copy& copy = entry.copies.emplace_back(std::move(made));
  copyBytes_ += copy.bytes();
  ++turnedCopies_;
  return placed(copy);
}

bool PictureCache::isChangingSize(Copy& base, const Turn& local) {
  std::optional<Copy::Stretched>& last = base.stretched;
  if (last && last->frame == frame_ && sameTurn(last->turn, local)) return last->changing;
  // A picture that was shown at this size in the frame before, or not at all, keeps its size.
  const bool changing = last && last->frame + 1 >= frame_ && !sameTurn(last->turn, local);
  last = Copy::Stretched{.turn = local, .frame = frame_, .changing = changing};
  return changing;
}

void PictureCache::keep(const Texture& texture, int level, const SDL_Rect& from, const Turn& turn) {
  Entry& entry = entryFor(texture);
  findTurned(entry, level, from, fromCorner(turn));
  // And what it is stretched from, also where it is stretched as it is drawn and has no copy.
  keepBases(entry, level, from, turn);
}

void PictureCache::keepBases(Entry& entry, int level, const SDL_Rect& from, const Turn& turn) {
  for (Copy& copy : entry.copies) {
    if (isBaseFor(copy, level, from, turn)) copy.lastShown = frame_;
  }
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
  madeReturnCopy_ = false;
  if (turnedCopies_ > 0) {
    for (Entry* entry : entries_) {
      entry->forget([&](const Copy& copy) { return copy.turn && copy.lastShown < frame_; });
    }
  }
  ++frame_;
  if (frame_ % kSweepEvery == 0) {
    for (Entry* entry : entries_) entry->forgetOld(frame_, generation_);
    std::erase_if(spares_, [&](const Spare& spare) { return spare.freed + kKeptFrames < frame_; });
  }
  if (copyBytes_ > kMostCopyBytes) keepWithinBudget();
}

}  // namespace park
