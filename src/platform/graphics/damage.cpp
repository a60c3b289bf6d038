#include "platform/graphics/damage.h"

#include <algorithm>

namespace park {

Damage::Damage(int width, int height)
    : width_(std::max(0, width)),
      height_(std::max(0, height)),
      columns_((width_ + kTile - 1) / kTile),
      rows_((height_ + kTile - 1) / kTile),
      marked_(static_cast<std::size_t>(columns_) * rows_) {}

void Damage::add(const SDL_Rect& rect) {
  const SDL_Rect picture{0, 0, width_, height_};
  SDL_Rect inside;
  if (!SDL_IntersectRect(&rect, &picture, &inside)) return;
  const int right = (inside.x + inside.w - 1) / kTile;
  const int bottom = (inside.y + inside.h - 1) / kTile;
  for (int row = inside.y / kTile; row <= bottom; ++row) {
    for (int column = inside.x / kTile; column <= right; ++column) {
      auto tile = marked_[static_cast<std::size_t>(row) * columns_ + column];
      if (!tile) ++tilesMarked_;
      tile = true;
    }
  }
}

float Damage::share() const {
  return marked_.empty() ? 0 : static_cast<float>(tilesMarked_) / static_cast<float>(marked_.size());
}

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
        stillOpen.push_back(result.size());
        result.push_back(run);
      }
    }
    open = std::move(stillOpen);
  }
  return result.size() > 1 ? joinedIfCompact(std::move(result)) : result;
}

std::vector<SDL_Rect> Damage::joinedIfCompact(std::vector<SDL_Rect> rects) const {
  // A picture that spans several rectangles is drawn once for each, and one that is turned is turned again
  // each time, so a few more tiles cost less than more rectangles.
  SDL_Rect hull = rects.front();
  long area = 0;
  for (const SDL_Rect& rect : rects) {
    SDL_UnionRect(&hull, &rect, &hull);
    area += static_cast<long>(rect.w) * rect.h;
  }
  if (static_cast<long>(hull.w) * hull.h * 4 > area * 5) return rects;
  return {hull};
}

}  // namespace park
