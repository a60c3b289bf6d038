#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <unordered_set>
#include <vector>

#include "engine/graphics/texture.h"
#include "platform/sdl_handles.h"

namespace park {

/// What is known of a texture's pixels once they are first drawn.
struct PictureFacts {
  /// Names these pixels for as long as the texture lives.
  std::uint64_t serial = 0;
  bool opaque = false;
  /// Set when every pixel has this colour, so that the picture can be drawn as a fill.
  std::optional<Color> uniform;
};

/// The textures that one renderer draws a picture from. A picture has levels, its full size and halved again
/// and again, each made when it is first drawn: smooth filtering alone would sparkle on a picture shown at a
/// third of its size. Without a GPU, pictures are also kept scaled to the size at which they are shown, so
/// that the renderer only blends them, pixel for pixel.
class PictureCache {
 public:
  static constexpr int kLevels = 4;

  explicit PictureCache(SDL_Renderer& renderer);
  PictureCache(const PictureCache&) = delete;
  ~PictureCache();

  static const PictureFacts& facts(const Texture& texture);

  /// A level of the picture, whole.
  SDL_Texture* level(const Texture& texture, int level);
  /// The part `from` of a level, stretched to exactly `width` x `height` and mirrored by `flip`.
  SDL_Texture* scaled(const Texture& texture, int level, const SDL_Rect& from, int width, int height,
                      int flip);
  /// Keeps that copy, if there is one, as if it had been drawn: it is still shown.
  void keep(const Texture& texture, int level, const SDL_Rect& from, int width, int height, int flip);

  /// Forgets the copies that have not been shown for a while, the pixels kept to make them, and the longest
  /// unused copies beyond a budget.
  void endFrame();
  /// Forgets every scaled copy, as when the output changes its size.
  void dropCopies() { ++generation_; }

  struct Entry;
  struct Copy;

 private:
  Entry& entryFor(const Texture& texture);
  Copy* find(Entry& entry, int level, const SDL_Rect& from, int width, int height, int flip);
  void keepWithinBudget();
  SDL_Surface* pixels(Entry& entry, const Texture& texture, int level);

  SDL_Renderer* renderer_;
  std::uint64_t frame_ = 0;
  std::uint64_t generation_ = 0;
  std::unordered_set<Entry*> entries_;
  std::size_t copyBytes_ = 0;
  friend struct Entry;
};

}  // namespace park
