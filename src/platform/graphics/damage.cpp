/*
 * Records which tiles of a picture have been touched and turns them into a short list of
 * rectangles. Both forms of add() clip to the picture first and then mark tiles row by row.
 * share() and rects() read the marks without clearing them.
 */
#include "platform/graphics/damage.h"

#include <algorithm>
#include <cmath>

namespace park {

// Rounds up, so that a partial tile at the right or lower edge counts. With tiles of 32 pixels, a
// width of 100 gives 131 / 32 = 4 columns. A negative size becomes an empty grid.
Damage::Damage(int width, int height)
    : width_(std::max(0, width)),
      height_(std::max(0, height)),
      columns_((width_ + kTile - 1) / kTile),
      rows_((height_ + kTile - 1) / kTile),
      marked_(static_cast<std::size_t>(columns_) * rows_) {}

bool Damage::clipped(const SDL_Rect& rect, SDL_Rect& inside) const {
  const SDL_Rect picture{0, 0, width_, height_};
  return SDL_IntersectRect(&rect, &picture, &inside) == SDL_TRUE;
}

// `right` is one past the last pixel and must be greater than `left`. With tiles of 32 pixels, 30
// to 64 marks columns 0 and 1. A tile is counted only when first marked, which keeps share() from
// passing 1.
void Damage::mark(int row, int left, int right) {
  for (int column = left / kTile; column <= (right - 1) / kTile; ++column) {
    // This has to be a proxy such as vector<bool> returns; with a plain copy the write below would
    // not reach marked_.
    auto tile = marked_[static_cast<std::size_t>(row) * columns_ + column];
    if (!tile) ++tilesMarked_;
    tile = true;
  }
}

void Damage::add(const SDL_Rect& rect) {
  SDL_Rect inside;
  if (!clipped(rect, inside)) return;
  for (int row = inside.y / kTile; row <= (inside.y + inside.h - 1) / kTile; ++row) {
    mark(row, inside.x, inside.x + inside.w);
  }
}

// In each row of tiles the shape counts as solid from its leftmost to its rightmost point there,
// so a hollow between them is marked too.
void Damage::add(std::span<const SDL_FPoint> corners, const SDL_Rect& within) {
  SDL_Rect inside;
  if (corners.empty() || !clipped(within, inside)) return;
  for (int row = inside.y / kTile; row <= (inside.y + inside.h - 1) / kTile; ++row) {
    const auto top = static_cast<float>(std::max(row * kTile, inside.y));
    const auto bottom = static_cast<float>(std::min((row + 1) * kTile, inside.y + inside.h));
    // Where the edges cross the band of the row's pixels, which is as far as the shape reaches in it.
    float left = static_cast<float>(width_);
    float right = 0;
    for (std::size_t i = 0; i < corners.size(); ++i) {
      const SDL_FPoint& a = corners[i];
      const SDL_FPoint& b = corners[(i + 1) % corners.size()];
      float enter = 0;
      float leave = 1;
      // A level edge would divide by zero below. It counts at full length if it lies in the band.
      if (a.y == b.y) {
        if (a.y < top || a.y > bottom) continue;
      } else {
        // Both are shares of the way from a to b. An edge from y 0 to 128 crosses a band from 32
        // to 64 between 0.25 and 0.5. An edge that runs upwards yields them reversed, hence the
        // swap.
        enter = (top - a.y) / (b.y - a.y);
        leave = (bottom - a.y) / (b.y - a.y);
        if (enter > leave) std::swap(enter, leave);
        enter = std::max(enter, 0.0f);
        leave = std::min(leave, 1.0f);
        // After the clamping, this holds only for an edge wholly above or below the band.
        if (enter > leave) continue;
      }
      for (const float share : {enter, leave}) {
        const float x = a.x + (b.x - a.x) * share;
        left = std::min(left, x);
        right = std::max(right, x);
      }
    }
    const int first = std::max(static_cast<int>(std::floor(left)), inside.x);
    const int end = std::min(static_cast<int>(std::ceil(right)), inside.x + inside.w);
    // Where no edge meets the band, left is still the width and right still 0, so nothing is
    // marked.
    if (first < end) mark(row, first, end);
  }
}

float Damage::share() const {
  return marked_.empty() ? 0 : static_cast<float>(tilesMarked_) / static_cast<float>(marked_.size());
}

// Each run of marked tiles in a row becomes a rectangle, unless one with the same x and width ends
// just above it, which then grows instead. Three rows with columns 1-2, 1-2 and 1-3 marked give
// two rectangles before any joining.
std::vector<SDL_Rect> Damage::rects() const {
  std::vector<SDL_Rect> result;
  // The rectangles that reach the row above the current one, which may grow down into it.
  std::vector<std::size_t> open;
  for (int row = 0; row < rows_; ++row) {
    std::vector<std::size_t> stillOpen;
    const int top = row * kTile;
    const int height = std::min(kTile, height_ - top);
    for (int column = 0; column < columns_;) {
      if (!marked_[static_cast<std::size_t>(row) * columns_ + column]) {
        ++column;
        continue;
      }
      const int first = column;
      while (column < columns_ && marked_[static_cast<std::size_t>(row) * columns_ + column]) ++column;
      const SDL_Rect run{first * kTile, top, std::min(column * kTile, width_) - first * kTile, height};
      const auto above = std::ranges::find_if(
          open, [&](std::size_t index) { return result[index].x == run.x && result[index].w == run.w; });
      if (above != open.end()) {
        result[*above].h += run.h;
        stillOpen.push_back(*above);
      } else {
        // Indices stay right when push_back moves the rectangles, as pointers would not.
        stillOpen.push_back(result.size());
        result.push_back(run);
      }
    }
    open = std::move(stillOpen);
  }
  return result.size() > 1 ? joinedIfCompact(std::move(result)) : result;
}

std::vector<SDL_Rect> Damage::joinedIfCompact(std::vector<SDL_Rect> rects) const {
  // A picture that spans several rectangles is drawn once for each, so a few more tiles cost less than more
  // rectangles.
  SDL_Rect hull = rects.front();
  long area = 0;
  for (const SDL_Rect& rect : rects) {
    SDL_UnionRect(&hull, &rect, &hull);
    area += static_cast<long>(rect.w) * rect.h;
  }
  // The hull replaces the rectangles if it is at most a quarter larger than their total area. For
  // an area of 900, a hull of 1000 is used (4000 against 4500), but one of 1200 is not (4800).
  if (static_cast<long>(hull.w) * hull.h * 4 > area * 5) return rects;
  return {hull};
}

}  // namespace park
