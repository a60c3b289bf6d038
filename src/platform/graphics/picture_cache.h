#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <unordered_set>
#include <vector>

#include "engine/graphics/texture.h"
#include "platform/graphics/pixel_blits.h"
#include "platform/sdl_handles.h"

namespace park {

/// What is known of a texture's pixels once they are first drawn.
struct PictureFacts {
  /// Names these pixels for as long as the texture lives.
  std::uint64_t serial = 0;
  bool opaque = false;
  /// A large rectangle of opaque pixels, in the picture's pixels; the whole picture if it is opaque.
  SDL_Rect opaquePart{};
  /// Set when every pixel has this colour, so that the picture can be drawn as a fill.
  std::optional<Color> uniform;
};

/// A picture stretched to `width` x `height`, mirrored by `flip` and turned by `degrees` clockwise about its
/// centre, which lies at `centre`, in output pixels.
struct Turn {
  SDL_FPoint centre;
  float width;
  float height;
  double degrees;
  int flip;

  /// The whole pixels that a turned copy covers.
  SDL_Rect place() const;
};

/// What one renderer draws a picture from. A picture has levels, its full size and halved again and again,
/// each made when it is first drawn: smooth filtering alone would sparkle on a picture shown at a third of
/// its size. With a GPU they are textures. Without one they are pixels in memory, and pictures are also kept
/// scaled to the size at which they are shown, so that the canvas only blends them, pixel for pixel.
class PictureCache {
 public:
  static constexpr int kLevels = 4;

  explicit PictureCache(SDL_Renderer& renderer);
  PictureCache(const PictureCache&) = delete;
  ~PictureCache();

  static const PictureFacts& facts(const Texture& texture);

  /// A level of the picture, whole, with a GPU.
  SDL_Texture* level(const Texture& texture, int level);
  /// The same in memory, without one.
  const SDL_Surface* levelPixels(const Texture& texture, int level);
  /// Pixels to be drawn one to one, without a GPU: the part `from` of `pixels`, and the runs of its rows if
  /// it keeps them.
  struct Piece {
    const SDL_Surface* pixels = nullptr;
    SDL_Rect from{};
    std::span<const Run> runs;
  };

  /// The part `from` of a level, stretched to exactly `width` x `height` and mirrored by `flip`. A tint is
  /// applied as it is blended, so that a picture that fades keeps its copy.
  Piece scaled(const Texture& texture, int level, const SDL_Rect& from, int width, int height, int flip);
  /// Keeps that copy, if there is one, as if it had been drawn: it is still shown. False if there is none.
  bool keep(const Texture& texture, int level, const SDL_Rect& from, int width, int height, int flip);
  /// Notes that the part `from` of a level is shown at `width` x `height`, mirrored by `flip`, in this frame,
  /// keeping its copy if it has one. Gives whether it is best stretched as it is drawn, as a large picture
  /// that pulses or grows is, for which a copy of each size would need new memory each frame, which costs
  /// about as much as stretching: it has no copy at that size and was shown at another, not at that one, in
  /// the frame before. A picture that comes back to a size that it was shown at before is given a copy of
  /// it, one picture a frame, so that a pulse that goes on is blended from copies once it has come round.
  bool isChangingSize(const Texture& texture, int level, const SDL_Rect& from, int width, int height,
                      int flip);
  /// The pixels of a level as they are kept, red first, to be stretched as they are drawn; only good while
  /// the frame is drawn.
  SurfaceHandle levelSource(const Texture& texture, int level);
  /// The part `from` of a level turned, and where it goes: within a pixel of `turn.place()`. It is turned in
  /// one pass and kept for as long as it is shown. A picture that keeps its angle but pulses is turned once,
  /// and stretched from then on: into a copy where it keeps its size, and as it is drawn where it changes
  /// it from frame to frame, for which `to` is larger or smaller than the piece.
  struct Placed {
    Piece piece;
    SDL_Rect to{};
  };
  Placed turned(const Texture& texture, int level, const SDL_Rect& from, const Turn& turn);
  void keep(const Texture& texture, int level, const SDL_Rect& from, const Turn& turn);

  /// Readies pixels for a copy of `width` x `height`, so that making it later needs no new memory, which
  /// costs about as much to fill as the copy does to stretch. False if it had to be found now.
  bool reserve(int width, int height);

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
  Copy* findTurned(Entry& entry, int level, const SDL_Rect& from, const Turn& local);
  /// A copy turned as `turn` is, of which this one may be a stretch.
  Copy* findBase(Entry& entry, int level, const SDL_Rect& from, const Turn& turn);
  void keepBases(Entry& entry, int level, const SDL_Rect& from, const Turn& turn);
  bool isBaseFor(const Copy& copy, int level, const SDL_Rect& from, const Turn& turn) const;
  /// Notes that a base is stretched to `local` in this frame; gives whether the picture is changing its size,
  /// as it was stretched to another in the frame before, or in this one.
  bool isChangingSize(Copy& base, const Turn& local);
  void keepWithinBudget();
  /// At least `width` x `height` pixels, which `fill` fills from their top left.
  SurfaceHandle newPixels(int width, int height, const auto& fill);
  void spare(SurfaceHandle pixels);
  /// Lets go of a copy whose pixels would do for one of `width` x `height`, if there is one.
  void spareOneFor(int width, int height);
  const Image& pixels(Entry& entry, const Texture& texture, int level);

  SDL_Renderer* renderer_;
  std::uint64_t frame_ = 0;
  std::uint64_t generation_ = 0;
  std::unordered_set<Entry*> entries_;
  std::size_t copyBytes_ = 0;
  /// Whether this frame has made a copy for a picture that came back to a size as it pulses.
  bool madeReturnCopy_ = false;
  /// Turned copies go as soon as a frame does not show them: a picture that pulses as it is turned needs a
  /// new one each frame.
  std::size_t turnedCopies_ = 0;
  /// The pixels of copies that have been let go, to be used again for copies of about their size: a
  /// picture that pulses would otherwise have new memory found and cleared for it every frame.
  struct Spare {
    SurfaceHandle pixels;
    int width;
    int height;
    std::uint64_t freed;
  };
  std::vector<Spare> spares_;
  /// A spare, or the pixels of a copy let go for one of `width` x `height`, without new memory; or null.
  SurfaceHandle reusedPixels(int width, int height);
  SurfaceHandle freshPixels(int width, int height);
  friend struct Entry;
};

}  // namespace park
