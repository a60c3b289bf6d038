#include "platform/graphics/pixel_blits.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace park {
namespace {

/// The rows to draw: where in the target, and from where in the source.
struct Span {
  SDL_Rect to;
  SDL_Point from;
};

bool spanOf(const SDL_Rect& from, const SDL_Surface& target, SDL_Point to, const SDL_Rect& clip, Span& span) {
  const SDL_Rect placed{to.x, to.y, from.w, from.h};
  const SDL_Rect bounds{0, 0, target.w, target.h};
  SDL_Rect within{};
  if (!SDL_IntersectRect(&placed, &clip, &within) || !SDL_IntersectRect(&within, &bounds, &span.to)) {
    return false;
  }
  span.from = {from.x + span.to.x - to.x, from.y + span.to.y - to.y};
  return true;
}

const std::uint32_t* sourceRow(const SDL_Surface& source, const Span& span, int y) {
  return reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(source.pixels) +
                                                static_cast<std::ptrdiff_t>(span.from.y + y) * source.pitch) +
         span.from.x;
}

std::uint32_t* targetRow(SDL_Surface& target, const Span& span, int y) {
  return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(target.pixels) +
                                          static_cast<std::ptrdiff_t>(span.to.y + y) * target.pitch) +
         span.to.x;
}

constexpr std::uint32_t kOpaque = 0xff000000;

/// `value` / 255, rounded, for any product of two bytes and sums of them up to 255 * 255.
constexpr std::uint32_t divide255(std::uint32_t value) {
  value += 128;
  return (value + (value >> 8)) >> 8;
}

std::uint32_t channel(std::uint32_t pixel, int shift) {
  return pixel >> shift & 0xff;
}

/// One pixel, as the loops below blend four at a time.
std::uint32_t blendOne(std::uint32_t source, std::uint32_t target, Color tint) {
  const std::uint32_t alpha = divide255(channel(source, 24) * tint.a);
  const auto mix = [&](int shift, std::uint8_t by) {
    const std::uint32_t from = divide255(channel(source, shift) * by);
    return divide255(from * alpha + channel(target, shift) * (255 - alpha)) << shift;
  };
  return kOpaque | mix(16, tint.r) | mix(8, tint.g) | mix(0, tint.b);
}

/// An opaque pixel multiplied by an opaque tint, as blendOne gives it.
std::uint32_t shadedOne(std::uint32_t source, Color tint) {
  const auto times = [&](int shift, std::uint8_t by) {
    return divide255(channel(source, shift) * by) << shift;
  };
  return kOpaque | times(16, tint.r) | times(8, tint.g) | times(0, tint.b);
}

void blendRow(const std::uint32_t* source, std::uint32_t* target, int width, Color tint) {
  int x = 0;
#if defined(__SSE2__)
  const bool tinted = tint != kWhite;
  const __m128i zero = _mm_setzero_si128();
  const __m128i half = _mm_set1_epi16(128);
  const __m128i full = _mm_set1_epi16(255);
  const __m128i opaque = _mm_set1_epi32(static_cast<int>(kOpaque));
  // In memory a pixel is blue, green, red, alpha.
  const __m128i by = _mm_setr_epi16(tint.b, tint.g, tint.r, tint.a, tint.b, tint.g, tint.r, tint.a);
  const auto divide = [&](__m128i value) {
    value = _mm_add_epi16(value, half);
    return _mm_srli_epi16(_mm_add_epi16(value, _mm_srli_epi16(value, 8)), 8);
  };
  // Two pixels, a channel in each 16 bits.
  const auto mix = [&](__m128i from, __m128i onto) {
    if (tinted) from = divide(_mm_mullo_epi16(from, by));
    const __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(from, 0xff), 0xff);
    const __m128i rest = _mm_sub_epi16(full, alpha);
    return divide(_mm_add_epi16(_mm_mullo_epi16(from, alpha), _mm_mullo_epi16(onto, rest)));
  };
  for (; x + 4 <= width; x += 4) {
    const __m128i from = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + x));
    const int clear = _mm_movemask_epi8(_mm_cmpeq_epi32(_mm_srli_epi32(from, 24), zero));
    // Most pixels of most pictures are clear or opaque.
    if (clear == 0xffff) continue;
    __m128i* const at = reinterpret_cast<__m128i*>(target + x);
    if (!tinted && _mm_movemask_epi8(_mm_cmpeq_epi32(_mm_or_si128(from, _mm_set1_epi32(0xffffff)),
                                                     _mm_set1_epi32(-1))) == 0xffff) {
      _mm_storeu_si128(at, from);
      continue;
    }
    const __m128i onto = _mm_loadu_si128(at);
    const __m128i low = mix(_mm_unpacklo_epi8(from, zero), _mm_unpacklo_epi8(onto, zero));
    const __m128i high = mix(_mm_unpackhi_epi8(from, zero), _mm_unpackhi_epi8(onto, zero));
    _mm_storeu_si128(at, _mm_or_si128(_mm_packus_epi16(low, high), opaque));
  }
#endif
  for (; x < width; ++x) {
    if (source[x] >> 24 != 0) target[x] = blendOne(source[x], target[x], tint);
  }
}

/// Where, in 1/256 of a pixel, the centre of each of `count` pixels falls among `length` pixels from `start`,
/// as the first of the two that it mixes and the share of the second.
struct Sample {
  int first;
  int share;
};

Sample sampleAt(int index, int count, int start, int length) {
  const double at = (index + 0.5) * length / count - 0.5;
  if (at <= 0) return {start, 0};
  if (at >= length - 1) return {start + length - 1, 0};
  const int fixed = static_cast<int>(at * 256 + 0.5);
  return {start + (fixed >> 8), fixed & 0xff};
}

/// Each byte of `a` * (256 - `share`) + `b` * `share`, over 256, rounded.
std::uint32_t mixPair(std::uint32_t a, std::uint32_t b, int share) {
  const auto pair = [&](int shift) {
    return (((a >> shift & 0xff00ff) * (256 - share) + (b >> shift & 0xff00ff) * share + 0x800080) >> 8 &
            0xff00ff)
           << shift;
  };
  return pair(0) | pair(8);
}

/// Mixes two rows: each byte is `above` * (256 - `share`) + `below` * `share`, over 256.
void mixRows(const std::uint32_t* above, const std::uint32_t* below, std::uint32_t* into, int width,
             int share) {
  int x = 0;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  const __m128i half = _mm_set1_epi16(128);
  const __m128i keep = _mm_set1_epi16(static_cast<short>(256 - share));
  const __m128i take = _mm_set1_epi16(static_cast<short>(share));
  const auto mix = [&](__m128i a, __m128i b) {
    return _mm_srli_epi16(
        _mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(a, keep), _mm_mullo_epi16(b, take)), half), 8);
  };
  for (; x + 4 <= width; x += 4) {
    const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(above + x));
    const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(below + x));
    const __m128i low = mix(_mm_unpacklo_epi8(a, zero), _mm_unpacklo_epi8(b, zero));
    const __m128i high = mix(_mm_unpackhi_epi8(a, zero), _mm_unpackhi_epi8(b, zero));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(into + x), _mm_packus_epi16(low, high));
  }
#endif
  for (; x < width; ++x) into[x] = mixPair(above[x], below[x], share);
}

/// `value` / `by`, rounded down, for a positive `by`.
std::int64_t floorDivide(std::int64_t value, std::int64_t by) {
  return value / by - (value % by != 0 && value < 0 ? 1 : 0);
}

/// A value given at the three corners of a triangle, as a plane over the doubled coordinates of pixel
/// centres.
struct Plane {
  double across = 0;
  double down = 0;
  double at = 0;

  double operator()(double x, double y) const { return at + across * x + down * y; }
};

/// A level along a row in 32.32 fixed point, and what it changes by from one pixel to the next.
struct Stepper {
  std::int64_t value = 0;
  std::int64_t by = 0;

  void step() { value += by; }
};

constexpr double kOne = 4294967296.0;

void warpTriangle(const SDL_Surface* picture, std::array<SDL_Vertex, 3> corners, SDL_Surface& target,
                  SDL_Point offset, const SDL_Rect& clip) {
  // In doubled coordinates the centre of pixel (x, y) is (2x + 1, 2y + 1), and every test is exact.
  struct Point {
    std::int64_t x;
    std::int64_t y;
  };
  std::array<Point, 3> p{};
  for (std::size_t i = 0; i < 3; ++i) {
    p[i] = {2 * (std::lround(corners[i].position.x) + offset.x),
            2 * (std::lround(corners[i].position.y) + offset.y)};
  }
  const auto edge = [&](const Point& from, const Point& to, std::int64_t x, std::int64_t y) {
    return (to.x - from.x) * (y - from.y) - (to.y - from.y) * (x - from.x);
  };
  std::int64_t area = edge(p[0], p[1], p[2].x, p[2].y);
  if (area == 0) return;
  if (area < 0) {
    std::swap(p[1], p[2]);
    std::swap(corners[1], corners[2]);
    area = -area;
  }
  // The weight of each corner at a point is the edge opposite it there, over the area.
  const auto planeOf = [&](float a, float b, float c) {
    const std::array<float, 3> values{a, b, c};
    Plane plane;
    for (std::size_t i = 0; i < 3; ++i) {
      const Point& from = p[(i + 1) % 3];
      const Point& to = p[(i + 2) % 3];
      const double value = values[i] / static_cast<double>(area);
      plane.across -= static_cast<double>(to.y - from.y) * value;
      plane.down += static_cast<double>(to.x - from.x) * value;
      plane.at += static_cast<double>((to.y - from.y) * from.x - (to.x - from.x) * from.y) * value;
    }
    return plane;
  };
  const Plane u = planeOf(corners[0].tex_coord.x, corners[1].tex_coord.x, corners[2].tex_coord.x);
  const Plane v = planeOf(corners[0].tex_coord.y, corners[1].tex_coord.y, corners[2].tex_coord.y);
  const auto sameColour = [](const SDL_Color& a, const SDL_Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
  };
  const bool shaded =
      !sameColour(corners[0].color, corners[1].color) || !sameColour(corners[0].color, corners[2].color);
  std::array<Plane, 4> colour{};
  if (shaded) {
    const auto channel = [&](auto member) {
      return planeOf(corners[0].color.*member, corners[1].color.*member, corners[2].color.*member);
    };
    colour = {channel(&SDL_Color::r), channel(&SDL_Color::g), channel(&SDL_Color::b), channel(&SDL_Color::a)};
  }
  const SDL_Color& flat = corners[0].color;
  const Color flatTint{flat.r, flat.g, flat.b, flat.a};

  const SDL_Rect bounds{0, 0, target.w, target.h};
  SDL_Rect within{};
  const SDL_Rect shifted{clip.x + offset.x, clip.y + offset.y, clip.w, clip.h};
  if (!SDL_IntersectRect(&shifted, &bounds, &within)) return;
  const std::int64_t top = std::max<std::int64_t>(within.y, std::min({p[0].y, p[1].y, p[2].y}) / 2 - 1);
  const std::int64_t bottom =
      std::min<std::int64_t>(within.y + within.h, std::max({p[0].y, p[1].y, p[2].y}) / 2 + 1);
  const auto* const texels = picture ? static_cast<const std::uint32_t*>(picture->pixels) : nullptr;
  const std::int64_t stride = picture ? picture->pitch / 4 : 0;
  const std::int64_t lastColumn = picture ? picture->w - 1 : 0;
  const std::int64_t lastLine = picture ? picture->h - 1 : 0;
  for (std::int64_t y = top; y < bottom; ++y) {
    const std::int64_t centreY = 2 * y + 1;
    // Each edge keeps the pixels on one side of it, and those on it where it runs up, or level to the right,
    // so that of two triangles that share it just one has them.
    std::int64_t first = within.x;
    std::int64_t last = within.x + within.w - 1;
    for (std::size_t i = 0; i < 3 && first <= last; ++i) {
      const Point& from = p[i];
      const Point& to = p[(i + 1) % 3];
      const std::int64_t least = to.y < from.y || (to.y == from.y && to.x > from.x) ? 0 : 1;
      // The edge at the centre of pixel x is start + step * x.
      const std::int64_t start = edge(from, to, 1, centreY);
      const std::int64_t step = -2 * (to.y - from.y);
      if (step == 0) {
        if (start < least) first = last + 1;
      } else if (step > 0) {
        first = std::max(first, -floorDivide(start - least, step));
      } else {
        last = std::min(last, floorDivide(start - least, -step));
      }
    }
    if (first > last) continue;
    auto* const row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(target.pixels) +
                                                       static_cast<std::ptrdiff_t>(y) * target.pitch);
    // From the first pixel on, each value steps by a whole number of 1/2^32 of a texel, or of a level.
    const auto startX = static_cast<double>(2 * first + 1);
    const auto centre = static_cast<double>(centreY);
    const auto fixed = [](double value) { return static_cast<std::int64_t>(std::llround(value * kOne)); };
    // Where the first pixel's centre falls in the picture, in texels, and how far the next pixel's lies on.
    std::int64_t column = 0;
    std::int64_t line = 0;
    std::int64_t columnStep = 0;
    std::int64_t lineStep = 0;
    if (texels) {
      column = fixed(u(startX, centre) * picture->w);
      line = fixed(v(startX, centre) * picture->h);
      columnStep = fixed(2 * u.across * picture->w);
      lineStep = fixed(2 * v.across * picture->h);
    }
    std::array<Stepper, 4> levels{};
    if (shaded) {
      for (std::size_t i = 0; i < 4; ++i) {
        levels[i] = {fixed(colour[i](startX, centre) + 0.5), fixed(2 * colour[i].across)};
      }
    }
    const auto level = [](const Stepper& stepper) {
      return static_cast<std::uint8_t>(std::clamp<std::int64_t>(stepper.value >> 32, 0, 255));
    };
    const auto texel = [&column, &line, columnStep, lineStep, texels, stride, lastColumn, lastLine] {
      const std::uint32_t pixel = texels[std::clamp<std::int64_t>(line >> 32, 0, lastLine) * stride +
                                         std::clamp<std::int64_t>(column >> 32, 0, lastColumn)];
      column += columnStep;
      line += lineStep;
      return pixel;
    };
    if (texels && !shaded && flatTint == kWhite) {
      // Most warps show the picture as it is, which is opaque.
      for (std::int64_t x = first; x <= last; ++x) {
        const std::uint32_t pixel = texel();
        if (pixel >> 24 == 0xff) {
          row[x] = pixel;
        } else if (pixel >> 24 != 0) {
          row[x] = blendOne(pixel, row[x], kWhite);
        }
      }
      continue;
    }
    for (std::int64_t x = first; x <= last; ++x) {
      const std::uint32_t pixel = texels ? texel() : 0xffffffff;
      Color tint = flatTint;
      if (shaded) {
        tint = {level(levels[0]), level(levels[1]), level(levels[2]), level(levels[3])};
        for (Stepper& stepper : levels) stepper.step();
      }
      if (tint.a == 255 && pixel >> 24 == 0xff) {
        // Opaque, as a shaded page is: the blend would give the shaded pixel itself.
        row[x] = tint == kWhite ? pixel : shadedOne(pixel, tint);
      } else if (tint.a != 0 && pixel >> 24 != 0) {
        row[x] = blendOne(pixel, row[x], tint);
      }
    }
  }
}

}  // namespace

void warpPixels(const SDL_Surface* picture, std::span<const SDL_Vertex> vertices, SDL_Surface& target,
                SDL_Point offset, const SDL_Rect& clip) {
  for (std::size_t at = 0; at + 3 <= vertices.size(); at += 3) {
    warpTriangle(picture, {vertices[at], vertices[at + 1], vertices[at + 2]}, target, offset, clip);
  }
}

void stretchPixels(const SDL_Surface& source, const SDL_Rect& from, SDL_Surface& target, bool swapped,
                   std::span<const Run> runs, std::vector<Run>* targetRuns) {
  if (from.w <= 0 || from.h <= 0) return;
  if (targetRuns) targetRuns->assign(static_cast<std::size_t>(target.h), Run{0, target.w});
  // Where each column's pixels come from. Two neighbours are always read: the last column is taken whole
  // from the second of its last two.
  std::vector<Sample> columns(static_cast<std::size_t>(target.w));
  for (int x = 0; x < target.w; ++x) {
    columns[x] = sampleAt(x, target.w, 0, from.w);
    if (columns[x].first == from.w - 1) columns[x] = from.w > 1 ? Sample{from.w - 2, 256} : Sample{0, 0};
  }
  // Each row of the target mixes two rows of the source, which are mixed first across their width.
  std::vector<std::uint32_t> mixed(static_cast<std::size_t>(from.w));
  const auto row = [&](int y) {
    return reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(source.pixels) +
                                                  static_cast<std::ptrdiff_t>(y) * source.pitch) +
           from.x;
  };
#if defined(__SSE2__)
  std::vector<std::array<std::int16_t, 8>> weights(columns.size());
  for (std::size_t x = 0; x < columns.size(); ++x) {
    const auto keep = static_cast<std::int16_t>(256 - columns[x].share);
    const auto take = static_cast<std::int16_t>(columns[x].share);
    weights[x] = {keep, keep, keep, keep, take, take, take, take};
  }
#endif
  for (int y = 0; y < target.h; ++y) {
    const Sample down = sampleAt(y, target.h, from.y, from.h);
    auto* const into = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(target.pixels) +
                                                        static_cast<std::ptrdiff_t>(y) * target.pitch);
    // The source's columns that may not be clear, and the target's that read them.
    int low = 0;
    int high = from.w;
    int x = 0;
    int end = target.w;
    if (!runs.empty()) {
      const auto within = [&](int sourceRow) {
        const Run& run = runs[sourceRow];
        return Run{std::max(run.first - from.x, 0), std::min(run.end - from.x, from.w)};
      };
      Run reached = within(down.first);
      if (down.share != 0) {
        const Run below = within(down.first + 1);
        if (below.end > below.first) {
          reached = reached.end > reached.first
                        ? Run{std::min(reached.first, below.first), std::max(reached.end, below.end)}
                        : below;
        }
      }
      if (reached.end > reached.first) {
        while (x < target.w && columns[x].first + 1 < reached.first) ++x;
        while (end > x && columns[end - 1].first >= reached.end) --end;
      } else {
        end = x;
      }
      std::fill(into, into + x, 0);
      std::fill(into + end, into + target.w, 0);
      if (targetRuns) (*targetRuns)[y] = {x, end};
      if (end == x) continue;
      // The mixed row is read a pixel either side.
      low = std::max(reached.first - 1, 0);
      high = std::min(reached.end + 1, from.w);
    }
    const std::uint32_t* line = row(down.first);
    if (down.share != 0) {
      mixRows(line + low, row(down.first + 1) + low, mixed.data() + low, high - low, down.share);
      line = mixed.data();
    }
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i half = _mm_set1_epi16(128);
    // A pixel and its neighbour, a channel in each 16 bits, weighed and summed.
    const auto mixed2 = [&](int column) {
      const __m128i pair = _mm_unpacklo_epi8(
          _mm_loadl_epi64(reinterpret_cast<const __m128i*>(line + columns[column].first)), zero);
      const __m128i weighed =
          _mm_mullo_epi16(pair, _mm_loadu_si128(reinterpret_cast<const __m128i*>(weights[column].data())));
      return _mm_add_epi16(weighed, _mm_srli_si128(weighed, 8));
    };
    const auto two = [&](int column) {
      const __m128i both =
          _mm_srli_epi16(_mm_add_epi16(_mm_unpacklo_epi64(mixed2(column), mixed2(column + 1)), half), 8);
      constexpr int kSwapped = _MM_SHUFFLE(3, 0, 1, 2);
      return swapped ? _mm_shufflehi_epi16(_mm_shufflelo_epi16(both, kSwapped), kSwapped) : both;
    };
    // A picture one pixel wide has no neighbour to read, and is stretched a pixel at a time.
    for (; from.w > 1 && x + 4 <= end; x += 4) {
      _mm_storeu_si128(reinterpret_cast<__m128i*>(into + x), _mm_packus_epi16(two(x), two(x + 2)));
    }
#endif
    for (; x < end; ++x) {
      const auto [first, share] = columns[x];
      const std::uint32_t a = line[first];
      const std::uint32_t pixel = mixPair(a, share != 0 ? line[first + 1] : a, share);
      into[x] = swapped ? (pixel & 0xff00ff00) | (pixel & 0xff) << 16 | (pixel >> 16 & 0xff) : pixel;
    }
  }
}

bool drawsDirectly(const SDL_Surface& surface) {
  const Uint32 format = surface.format->format;
  return (format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_ARGB8888) && !SDL_MUSTLOCK(&surface);
}

void copyPixels(const SDL_Surface& source, const SDL_Rect& from, SDL_Surface& target, SDL_Point to,
                const SDL_Rect& clip) {
  Span span;
  if (!spanOf(from, target, to, clip, span)) return;
  const std::size_t bytes = static_cast<std::size_t>(span.to.w) * sizeof(std::uint32_t);
  for (int y = 0; y < span.to.h; ++y)
    std::memcpy(targetRow(target, span, y), sourceRow(source, span, y), bytes);
}

void blendPixels(const SDL_Surface& source, const SDL_Rect& from, SDL_Surface& target, SDL_Point to,
                 const SDL_Rect& clip, Color tint, std::span<const Run> runs) {
  Span span;
  if (tint.a == 0 || !spanOf(from, target, to, clip, span)) return;
  for (int y = 0; y < span.to.h; ++y) {
    int first = 0;
    int end = span.to.w;
    if (!runs.empty()) {
      const Run& run = runs[span.from.y + y];
      first = std::max(first, run.first - span.from.x);
      end = std::min(end, run.end - span.from.x);
      if (end <= first) continue;
    }
    blendRow(sourceRow(source, span, y) + first, targetRow(target, span, y) + first, end - first, tint);
  }
}

std::vector<Run> runsOf(const SDL_Surface& pixels) {
  std::vector<Run> runs(static_cast<std::size_t>(pixels.h));
  for (int y = 0; y < pixels.h; ++y) {
    const auto* const row = reinterpret_cast<const std::uint32_t*>(
        static_cast<const std::uint8_t*>(pixels.pixels) + static_cast<std::ptrdiff_t>(y) * pixels.pitch);
    const auto clear = [](std::uint32_t pixel) { return pixel >> 24 == 0; };
    int first = 0;
    while (first < pixels.w && clear(row[first])) ++first;
    int end = pixels.w;
    while (end > first && clear(row[end - 1])) --end;
    runs[y] = {first, end};
  }
  return runs;
}

}  // namespace park
