#include "platform/graphics/warp_bands.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

namespace park {
namespace {

bool sameVertex(const SDL_Vertex& a, const SDL_Vertex& b) {
  return a.position.x == b.position.x && a.position.y == b.position.y && a.tex_coord.x == b.tex_coord.x &&
         a.tex_coord.y == b.tex_coord.y && a.color.r == b.color.r && a.color.g == b.color.g &&
         a.color.b == b.color.b && a.color.a == b.color.a;
}

bool sameColour(const SDL_Color& a, const SDL_Color& b) {
  return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

/// The same corner with x and y exchanged, in the output and in the picture.
SDL_Vertex transposed(SDL_Vertex vertex) {
  std::swap(vertex.position.x, vertex.position.y);
  std::swap(vertex.tex_coord.x, vertex.tex_coord.y);
  return vertex;
}

/// The band whose sides are upright, one from `a0` to `a1` and the other from `b0` to `b1`, the first corner
/// of each on the same row of the picture, if it is one.
std::optional<Band> uprightBand(SDL_Vertex a0, SDL_Vertex a1, SDL_Vertex b0, SDL_Vertex b1) {
  if (a0.position.x != a1.position.x || b0.position.x != b1.position.x) return std::nullopt;
  if (a0.position.x > b0.position.x) {
    std::swap(a0, b0);
    std::swap(a1, b1);
  }
  // The picture must run the same way as the output across the band and along its sides.
  if (a0.tex_coord.x >= b0.tex_coord.x) return std::nullopt;
  if (a0.tex_coord.y > a1.tex_coord.y) {
    std::swap(a0, a1);
    std::swap(b0, b1);
  }
  if (a0.tex_coord.y == a1.tex_coord.y || a0.position.y > a1.position.y || b0.position.y > b1.position.y)
    return std::nullopt;
  return Band{.side = {a0.position.x, b0.position.x},
              .start = {a0.position.y, b0.position.y},
              .end = {a1.position.y, b1.position.y},
              .sourceSide = {a0.tex_coord.x, b0.tex_coord.x},
              .sourceStart = a0.tex_coord.y,
              .sourceEnd = a1.tex_coord.y,
              .color = a0.color};
}

float whole(float value) {
  return std::floor(value + 0.5f);
}

struct Span {
  float from;
  float to;
};

/// Cuts `span` to `bounds`, and `source`, which it shows, in proportion; false if nothing is left.
bool cut(Span& span, Span& source, const Span& bounds) {
  if (span.to <= span.from) return false;
  const float scale = (source.to - source.from) / (span.to - span.from);
  if (span.from < bounds.from) {
    source.from += (bounds.from - span.from) * scale;
    span.from = bounds.from;
  }
  if (span.to > bounds.to) {
    source.to -= (span.to - bounds.to) * scale;
    span.to = bounds.to;
  }
  return span.to > span.from;
}

/// Along x and across y, with its edges on whole pixels.
SDL_Rect rectOf(const Span& along, const Span& across) {
  const auto at = [](float value) { return static_cast<int>(whole(value)); };
  return {at(along.from), at(across.from), at(along.to) - at(along.from), at(across.to) - at(across.from)};
}

/// Joins the bands that continue one another across, such as the cells of one column of a tilted mesh.
void joinBands(std::vector<Band>& bands) {
  const auto kind = [](const Band& band) {
    const SDL_Color& c = band.color;
    return std::tuple(band.upright, band.side[0], band.side[1], band.sourceSide[0], band.sourceSide[1], c.r,
                      c.g, c.b, c.a);
  };
  std::ranges::sort(bands, [&](const Band& a, const Band& b) {
    return std::tuple(kind(a), a.start[0]) < std::tuple(kind(b), b.start[0]);
  });
  std::vector<Band> joined;
  for (const Band& band : bands) {
    if (!joined.empty()) {
      Band& last = joined.back();
      if (kind(last) == kind(band) && last.end[0] == band.start[0] && last.end[1] == band.start[1] &&
          last.sourceEnd == band.sourceStart) {
        last.end[0] = band.end[0];
        last.end[1] = band.end[1];
        last.sourceEnd = band.sourceEnd;
        continue;
      }
    }
    joined.push_back(band);
  }
  bands = std::move(joined);
}

void drawBand(SDL_Renderer& renderer, SDL_Texture& picture, const Band& band, const SDL_Rect& clip) {
  const float length = band.side[1] - band.side[0];
  if (length <= 0) return;
  SDL_Point size{};
  SDL_QueryTexture(&picture, nullptr, nullptr, &size.x, &size.y);
  const bool upright = band.upright;
  const float sourceAlong = static_cast<float>(upright ? size.x : size.y);
  const float sourceAcross = static_cast<float>(upright ? size.y : size.x);
  const Span clipAlong{static_cast<float>(upright ? clip.x : clip.y),
                       static_cast<float>(upright ? clip.x + clip.w : clip.y + clip.h)};
  const Span clipAcross{static_cast<float>(upright ? clip.y : clip.x),
                        static_cast<float>(upright ? clip.y + clip.h : clip.x + clip.w)};
  const SDL_Color& c = band.color;
  SDL_SetTextureColorMod(&picture, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(&picture, c.a);
  SDL_SetTextureBlendMode(&picture, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);

  // Each strip takes the band's edges where its middle is, so they step by at most a pixel from one to the
  // next.
  const float slope =
      std::max(std::abs(band.start[1] - band.start[0]), std::abs(band.end[1] - band.end[0])) / length;
  const float width = slope > 0 ? std::max(1.0f, std::floor(1 / slope)) : length;
  const auto at = [&](const float(&values)[2], float where) {
    return values[0] + (values[1] - values[0]) * (where - band.side[0]) / length;
  };
  for (float from = band.side[0]; from < band.side[1]; from += width) {
    const float to = std::min(from + width, band.side[1]);
    const float middle = (from + to) / 2;
    Span along{from, to};
    Span across{whole(at(band.start, middle)), whole(at(band.end, middle))};
    Span sourceAlongSpan{at(band.sourceSide, from) * sourceAlong, at(band.sourceSide, to) * sourceAlong};
    Span sourceAcrossSpan{band.sourceStart * sourceAcross, band.sourceEnd * sourceAcross};
    if (!cut(along, sourceAlongSpan, clipAlong) || !cut(across, sourceAcrossSpan, clipAcross)) continue;
    SDL_Rect target = rectOf(along, across);
    SDL_Rect source = rectOf(sourceAlongSpan, sourceAcrossSpan);
    // A strip narrower than a texel of the picture still shows the one that it lies on.
    source.w = std::max(source.w, 1);
    source.h = std::max(source.h, 1);
    source.x = std::min(source.x, static_cast<int>(sourceAlong) - 1);
    source.y = std::min(source.y, static_cast<int>(sourceAcross) - 1);
    if (!upright) {
      std::swap(target.x, target.y);
      std::swap(target.w, target.h);
      std::swap(source.x, source.y);
      std::swap(source.w, source.h);
    }
    SDL_RenderCopy(&renderer, &picture, &source, &target);
  }
}

}  // namespace

std::optional<Band> bandOf(std::span<const SDL_Vertex> triangles) {
  if (triangles.size() != 6 || !sameVertex(triangles[0], triangles[3]) ||
      !sameVertex(triangles[2], triangles[4]))
    return std::nullopt;
  const SDL_Vertex& c0 = triangles[0];
  const SDL_Vertex& c1 = triangles[1];
  const SDL_Vertex& c2 = triangles[2];
  const SDL_Vertex& c3 = triangles[5];
  for (const SDL_Vertex* corner : {&c1, &c2, &c3}) {
    if (!sameColour(corner->color, c0.color)) return std::nullopt;
  }
  // The picture's part must be an upright rectangle, with 0 and 1 on one of its rows and 0 and 3 on a column.
  if (c0.tex_coord.y != c1.tex_coord.y || c3.tex_coord.y != c2.tex_coord.y ||
      c0.tex_coord.x != c3.tex_coord.x || c1.tex_coord.x != c2.tex_coord.x)
    return std::nullopt;
  if (auto band = uprightBand(c0, c3, c1, c2)) return band;
  auto band = uprightBand(transposed(c0), transposed(c1), transposed(c3), transposed(c2));
  if (band) band->upright = false;
  return band;
}

void drawBands(SDL_Renderer& renderer, SDL_Texture& picture, std::vector<Band> bands, const SDL_Rect& clip) {
  if (bands.empty()) return;
  // The renderer stretches a strip row by row, and upright strips take every row of both pictures in turn.
  // Cut into chunks of rows, they share those rows while they stay in the caches, which makes them several
  // times faster.
  constexpr int kRowsAtOnce = 256;
  SDL_Color colour{};
  SDL_BlendMode blending = SDL_BLENDMODE_NONE;
  SDL_GetTextureColorMod(&picture, &colour.r, &colour.g, &colour.b);
  SDL_GetTextureAlphaMod(&picture, &colour.a);
  SDL_GetTextureBlendMode(&picture, &blending);
  joinBands(bands);
  for (int top = clip.y; top < clip.y + clip.h; top += kRowsAtOnce) {
    const SDL_Rect rows{clip.x, top, clip.w, std::min(kRowsAtOnce, clip.y + clip.h - top)};
    for (const Band& band : bands) drawBand(renderer, picture, band, rows);
  }
  SDL_SetTextureColorMod(&picture, colour.r, colour.g, colour.b);
  SDL_SetTextureAlphaMod(&picture, colour.a);
  SDL_SetTextureBlendMode(&picture, blending);
}

}  // namespace park
