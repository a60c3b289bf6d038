#pragma once

#include <span>
#include <vector>

#include <SDL.h>

namespace park {

/// The parts of a picture that must be drawn again, kept as square tiles so that many small changes make a
/// few rectangles that do not overlap.
class Damage {
 public:
  static constexpr int kTile = 32;

  Damage(int width, int height);

  void add(const SDL_Rect& rect);
  /// The tiles that the convex shape with these corners, in order, touches within `within`: a turned picture
  /// changes little of its box.
  void add(std::span<const SDL_FPoint> corners, const SDL_Rect& within);
  bool isEmpty() const { return tilesMarked_ == 0; }
  /// The share of the picture's tiles that are marked, from 0 to 1.
  float share() const;
  /// The marked tiles, cut to the picture, as rectangles that do not overlap: the runs of each row of tiles,
  /// and runs in rows one above another that have the same ends joined; or their hull alone, where that is at
  /// most a quarter larger.
  std::vector<SDL_Rect> rects() const;

 private:
  std::vector<SDL_Rect> joinedIfCompact(std::vector<SDL_Rect> rects) const;
  /// The part of `rect` within the picture, if any.
  bool clipped(const SDL_Rect& rect, SDL_Rect& inside) const;
  /// The tiles of `row` that hold columns `left` up to `right` of its pixels.
  void mark(int row, int left, int right);

  int width_;
  int height_;
  int columns_;
  int rows_;
  std::vector<bool> marked_;
  int tilesMarked_ = 0;
};

}  // namespace park
