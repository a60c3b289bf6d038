#include "platform/graphics/pixel_blits.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/graphics/row_bands.h"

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

/// The part `from` of a source stretched smoothly to `width` x `height`, a row at a time: each row mixes two
/// rows of the source, which are mixed first across their width.
class Stretcher {
 public:
  Stretcher(const SDL_Surface& source, const SDL_Rect& from, int width, int height, bool swapped)
      : source_(source),
        from_(from),
        height_(height),
        swapped_(swapped),
        columns_(static_cast<std::size_t>(width)) {
    // Two neighbours are always read: the last column is taken whole from the second of its last two.
    for (int x = 0; x < width; ++x) {
      columns_[x] = sampleAt(x, width, 0, from.w);
      if (columns_[x].first == from.w - 1) columns_[x] = from.w > 1 ? Sample{from.w - 2, 256} : Sample{0, 0};
    }
#if defined(__SSE2__)
    weights_.resize(columns_.size());
    for (std::size_t x = 0; x < columns_.size(); ++x) {
      const auto keep = static_cast<std::int16_t>(256 - columns_[x].share);
      const auto take = static_cast<std::int16_t>(columns_[x].share);
      weights_[x] = {keep, keep, keep, keep, take, take, take, take};
    }
#endif
  }

  /// The rows of the source that row `y` mixes: the first of the two, and the share of the second.
  Sample down(int y) const {
    return sampleAt(y, height_, from_.y, from_.h);
  }
  /// The first of the two columns of the part that column `x` mixes.
  int readFrom(int x) const {
    return columns_[x].first;
  }

  /// The columns of the part that row `y` mixes that may not be clear, by the `runs` of the source's rows;
  /// empty if there are none.
  Run reached(int y, std::span<const Run> runs) const {
    const Sample down = this->down(y);
    const auto within = [&](int sourceRow) {
      const Run& run = runs[sourceRow];
      return Run{std::max(run.first - from_.x, 0), std::min(run.end - from_.x, from_.w)};
    };
    const Run above = within(down.first);
    const Run below = down.share != 0 ? within(down.first + 1) : Run{};
    if (below.end <= below.first) return above;
    if (above.end <= above.first) return below;
    return {std::min(above.first, below.first), std::max(above.end, below.end)};
  }

  /// Of the columns `first` up to `end`, those that read the columns `reached` of the part.
  Run reading(Run reached, int first, int end) const {
    if (reached.end <= reached.first) return {first, first};
    while (first < end && readFrom(first) + 1 < reached.first) ++first;
    while (end > first && readFrom(end - 1) >= reached.end) --end;
    return {first, end};
  }

  /// Columns `first` up to `end` of row `y`, from `into` on, reading only columns `low` up to `high` of the
  /// part; `mixed` holds a row of the part.
  void row(int y, int first, int end, int low, int high, std::uint32_t* into,
           std::vector<std::uint32_t>& mixed) const {
    const Sample down = this->down(y);
    const std::uint32_t* line = sourceRow(down.first);
    if (down.share != 0) {
      mixRows(line + low, sourceRow(down.first + 1) + low, mixed.data() + low, high - low, down.share);
      line = mixed.data();
    }
    int x = first;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i half = _mm_set1_epi16(128);
    // A pixel and its neighbour, a channel in each 16 bits, weighed and summed.
    const auto mixed2 = [&](int column) {
      const __m128i pair = _mm_unpacklo_epi8(
          _mm_loadl_epi64(reinterpret_cast<const __m128i*>(line + columns_[column].first)), zero);
      const __m128i weighed =
          _mm_mullo_epi16(pair, _mm_loadu_si128(reinterpret_cast<const __m128i*>(weights_[column].data())));
      return _mm_add_epi16(weighed, _mm_srli_si128(weighed, 8));
    };
    const auto two = [&](int column) {
      const __m128i both =
          _mm_srli_epi16(_mm_add_epi16(_mm_unpacklo_epi64(mixed2(column), mixed2(column + 1)), half), 8);
      constexpr int kSwapped = _MM_SHUFFLE(3, 0, 1, 2);
      return swapped_ ? _mm_shufflehi_epi16(_mm_shufflelo_epi16(both, kSwapped), kSwapped) : both;
    };
    // A picture one pixel wide has no neighbour to read, and is stretched a pixel at a time.
    for (; from_.w > 1 && x + 4 <= end; x += 4) {
      _mm_storeu_si128(reinterpret_cast<__m128i*>(into + (x - first)), _mm_packus_epi16(two(x), two(x + 2)));
    }
#endif
    for (; x < end; ++x) {
      const auto [column, share] = columns_[x];
      const std::uint32_t a = line[column];
      const std::uint32_t pixel = mixPair(a, share != 0 ? line[column + 1] : a, share);
      into[x - first] = swapped_ ? (pixel & 0xff00ff00) | (pixel & 0xff) << 16 | (pixel >> 16 & 0xff) : pixel;
    }
  }

 private:
  const std::uint32_t* sourceRow(int y) const {
    return reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(source_.pixels) +
                                                  static_cast<std::ptrdiff_t>(y) * source_.pitch) +
           from_.x;
  }

  const SDL_Surface& source_;
  SDL_Rect from_;
  int height_;
  bool swapped_;
  /// Where each column's pixels come from.
  std::vector<Sample> columns_;
#if defined(__SSE2__)
  std::vector<std::array<std::int16_t, 8>> weights_;
#endif
};

/// `value` / `by`, rounded down, for a positive `by`.
std::int64_t floorDivide(std::int64_t value, std::int64_t by) {
  return value / by - (value % by != 0 && value < 0 ? 1 : 0);
}

/// `value` / `by` rounded down, for a value that grows by `growth` from one row to the next, kept from row
/// to row without dividing again.
class Quotient {
 public:
  Quotient() = default;
  Quotient(std::int64_t value, std::int64_t growth, std::int64_t by)
      : whole_(floorDivide(value, by)),
        rest_(value - whole_ * by),
        by_(by),
        wholeStep_(floorDivide(growth, by)),
        restStep_(growth - wholeStep_ * by) {}

  std::int64_t whole() const { return whole_; }
  void next() {
    whole_ += wholeStep_;
    rest_ += restStep_;
    const bool carries = rest_ >= by_;
    rest_ -= carries ? by_ : 0;
    whole_ += carries ? 1 : 0;
  }

 private:
  std::int64_t whole_ = 0;
  std::int64_t rest_ = 0;
  std::int64_t by_ = 1;
  std::int64_t wholeStep_ = 0;
  std::int64_t restStep_ = 0;
};

/// A value given at the three corners of a triangle, as a plane over the doubled coordinates of pixel
/// centres.
struct Plane {
  double across = 0;
  double down = 0;
  double at = 0;

  double operator()(double x, double y) const { return at + across * x + down * y; }
};

constexpr double kOne = 4294967296.0;

/// A plane in 32.32 fixed point over whole pixels: its value at the centre of the first pixel of the row
/// under way, and how it changes from one pixel to the next and from one row to the next.
struct FixedPlane {
  std::int64_t atRow = 0;
  std::int64_t across = 0;
  std::int64_t down = 0;

  FixedPlane() = default;
  FixedPlane(const Plane& plane, double scale, double add, std::int64_t firstRow) {
    const auto fixed = [](double value) { return static_cast<std::int64_t>(std::llround(value * kOne)); };
    atRow = fixed(plane(1, static_cast<double>(2 * firstRow + 1)) * scale + add);
    across = fixed(2 * plane.across * scale);
    down = fixed(2 * plane.down * scale);
  }
  std::int64_t at(std::int64_t x) const { return atRow + x * across; }
  void nextRow(std::int64_t rows = 1) { atRow += rows * down; }
};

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
  const SDL_Rect bounds{0, 0, target.w, target.h};
  SDL_Rect within{};
  const SDL_Rect shifted{clip.x + offset.x, clip.y + offset.y, clip.w, clip.h};
  if (!SDL_IntersectRect(&shifted, &bounds, &within)) return;
  // The planes below start from the triangle's own top row, so that it shows the same pixels however it is
  // clipped.
  const std::int64_t ownTop = std::min({p[0].y, p[1].y, p[2].y}) / 2 - 1;
  const std::int64_t top = std::max<std::int64_t>(within.y, ownTop);
  const std::int64_t bottom =
      std::min<std::int64_t>(within.y + within.h, std::max({p[0].y, p[1].y, p[2].y}) / 2 + 1);
  if (top >= bottom) return;

  // Each edge keeps the pixels on one side of it, and those on it where it runs up, or level to the right,
  // so that of two triangles that share it just one has them. At the centre of pixel x of a row the edge
  // is start + step * x, and start grows by the same amount from row to row: a pixel is kept where that is
  // at least `least`. So an edge bounds each row's pixels on the left or on the right, or, level, keeps all
  // or none of them.
  std::array<Quotient, 2> lefts{};
  std::array<Quotient, 2> rights{};
  std::size_t leftCount = 0;
  std::size_t rightCount = 0;
  // A triangle has at most one level edge; where it has none, this keeps every row.
  std::int64_t levelStart = 0;
  std::int64_t levelGrowth = 0;
  for (std::size_t i = 0; i < 3; ++i) {
    const Point& from = p[i];
    const Point& to = p[(i + 1) % 3];
    const std::int64_t step = -2 * (to.y - from.y);
    const std::int64_t least = to.y < from.y || (to.y == from.y && to.x > from.x) ? 0 : 1;
    const std::int64_t start = edge(from, to, 1, 2 * top + 1) - least;
    const std::int64_t growth = 2 * (to.x - from.x);
    if (step > 0) {
      // The first pixel kept is -floor(start / step).
      lefts[leftCount++] = Quotient(start, growth, step);
    } else if (step < 0) {
      rights[rightCount++] = Quotient(start, growth, -step);
    } else {
      levelStart = start;
      levelGrowth = growth;
    }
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
  const auto* const texels = picture ? static_cast<const std::uint32_t*>(picture->pixels) : nullptr;
  const std::int64_t stride = picture ? picture->pitch / 4 : 0;
  const std::int64_t lastColumn = picture ? picture->w - 1 : 0;
  const std::int64_t lastLine = picture ? picture->h - 1 : 0;
  // Where each pixel's centre falls in the picture, in texels.
  FixedPlane column;
  FixedPlane line;
  if (texels) {
    column = {planeOf(corners[0].tex_coord.x, corners[1].tex_coord.x, corners[2].tex_coord.x),
              static_cast<double>(picture->w), 0, ownTop};
    line = {planeOf(corners[0].tex_coord.y, corners[1].tex_coord.y, corners[2].tex_coord.y),
            static_cast<double>(picture->h), 0, ownTop};
    column.nextRow(top - ownTop);
    line.nextRow(top - ownTop);
  }
  const auto sameColour = [](const SDL_Color& a, const SDL_Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
  };
  const bool shaded =
      !sameColour(corners[0].color, corners[1].color) || !sameColour(corners[0].color, corners[2].color);
  std::array<FixedPlane, 4> colour{};
  if (shaded) {
    const auto channel = [&](auto member) {
      FixedPlane plane(planeOf(corners[0].color.*member, corners[1].color.*member, corners[2].color.*member),
                       1, 0.5, ownTop);
      plane.nextRow(top - ownTop);
      return plane;
    };
    colour = {channel(&SDL_Color::r), channel(&SDL_Color::g), channel(&SDL_Color::b), channel(&SDL_Color::a)};
  }
  const SDL_Color& flat = corners[0].color;
  const Color flatTint{flat.r, flat.g, flat.b, flat.a};
  const bool opaque =
      std::ranges::all_of(corners, [](const SDL_Vertex& corner) { return corner.color.a == 255; });

  // How each pixel is found, chosen once for the triangle.
  enum class Filling {
    /// The picture as it is, as most warps show it; it is mostly opaque.
    Picture,
    /// One opaque colour, as the back of a page where it lies flat.
    Colour,
    /// An opaque shade, as the back of a page where it bends.
    Shade,
    /// The picture shaded, as a page where it bends.
    ShadedPicture,
    /// Anything else, tinted and blended by its alpha.
    Blended,
  };
  Filling filling = Filling::Blended;
  if (texels && !shaded && flatTint == kWhite) {
    filling = Filling::Picture;
  } else if (!texels && !shaded && opaque) {
    filling = Filling::Colour;
  } else if (shaded && opaque) {
    filling = texels ? Filling::ShadedPicture : Filling::Shade;
  }
  const std::uint32_t flatPixel =
      kOpaque | std::uint32_t{flatTint.r} << 16 | std::uint32_t{flatTint.g} << 8 | flatTint.b;
  const auto level = [](std::int64_t value) {
    return static_cast<std::uint8_t>(std::clamp<std::int64_t>(value >> 32, 0, 255));
  };

  for (std::int64_t y = top; y < bottom; ++y) {
    std::int64_t first = within.x;
    std::int64_t last = within.x + within.w - 1;
    for (std::size_t i = 0; i < leftCount; ++i) first = std::max(first, -lefts[i].whole());
    for (std::size_t i = 0; i < rightCount; ++i) last = std::min(last, rights[i].whole());
    for (std::size_t i = 0; i < leftCount; ++i) lefts[i].next();
    for (std::size_t i = 0; i < rightCount; ++i) rights[i].next();
    const FixedPlane columns = column;
    const FixedPlane lines = line;
    const std::array<FixedPlane, 4> shades = colour;
    column.nextRow();
    line.nextRow();
    for (FixedPlane& plane : colour) plane.nextRow();
    const bool levelKeeps = levelStart >= 0;
    levelStart += levelGrowth;
    if (first > last || !levelKeeps) continue;

    auto* const row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(target.pixels) +
                                                       static_cast<std::ptrdiff_t>(y) * target.pitch);
    // From the first pixel on, each value steps by a whole number of 1/2^32 of a texel, or of a level.
    std::int64_t u = columns.at(first);
    std::int64_t v = lines.at(first);
    std::array<std::int64_t, 4> tint{};
    for (std::size_t i = 0; i < 4; ++i) tint[i] = shades[i].at(first);
    // Each pixel of the row with the nearest texel, kept within the picture where the row reaches its
    // border.
    const auto eachTexel = [&](const auto& use) {
      const auto run = [&](auto clamped) {
        for (std::int64_t x = first; x <= last; ++x) {
          std::int64_t across = u >> 32;
          std::int64_t down = v >> 32;
          if constexpr (decltype(clamped)::value) {
            across = std::clamp<std::int64_t>(across, 0, lastColumn);
            down = std::clamp<std::int64_t>(down, 0, lastLine);
          }
          u += columns.across;
          v += lines.across;
          use(row[x], texels ? texels[down * stride + across] : 0xffffffff);
        }
      };
      const auto reaches = [&](std::int64_t start, std::int64_t step, std::int64_t end) {
        const std::int64_t other = start + (last - first) * step;
        return std::min(start, other) >= 0 && std::max(start, other) >> 32 <= end;
      };
      if (!texels || (reaches(u, columns.across, lastColumn) && reaches(v, lines.across, lastLine))) {
        run(std::false_type{});
      } else {
        run(std::true_type{});
      }
    };
    const auto stepShades = [&](std::size_t channels) {
      for (std::size_t i = 0; i < channels; ++i) tint[i] += shades[i].across;
    };

    switch (filling) {
      case Filling::Picture:
        eachTexel([](std::uint32_t& onto, std::uint32_t pixel) {
          if (pixel >> 24 == 0xff) {
            onto = pixel;
          } else if (pixel >> 24 != 0) {
            onto = blendOne(pixel, onto, kWhite);
          }
        });
        break;
      case Filling::Colour:
        std::fill(row + first, row + last + 1, flatPixel);
        break;
      case Filling::Shade:
        for (std::int64_t x = first; x <= last; ++x) {
          row[x] = kOpaque | std::uint32_t{level(tint[0])} << 16 | std::uint32_t{level(tint[1])} << 8 |
                   level(tint[2]);
          stepShades(3);
        }
        break;
      case Filling::ShadedPicture:
        eachTexel([&](std::uint32_t& onto, std::uint32_t pixel) {
          const Color by{level(tint[0]), level(tint[1]), level(tint[2])};
          stepShades(3);
          // The blend of an opaque pixel would give the shaded pixel itself.
          if (pixel >> 24 == 0xff) {
            onto = shadedOne(pixel, by);
          } else if (pixel >> 24 != 0) {
            onto = blendOne(pixel, onto, by);
          }
        });
        break;
      case Filling::Blended:
        eachTexel([&](std::uint32_t& onto, std::uint32_t pixel) {
          Color by = flatTint;
          if (shaded) {
            by = {level(tint[0]), level(tint[1]), level(tint[2]), level(tint[3])};
            stepShades(4);
          }
          if (by.a == 255 && pixel >> 24 == 0xff) {
            onto = by == kWhite ? pixel : shadedOne(pixel, by);
          } else if (by.a != 0 && pixel >> 24 != 0) {
            onto = blendOne(pixel, onto, by);
          }
        });
        break;
    }
  }
}

}  // namespace

void warpPixels(const SDL_Surface* picture, std::span<const SDL_Vertex> vertices, SDL_Surface& target,
                SDL_Point offset, const SDL_Rect& clip) {
  const SDL_Rect bounds{-offset.x, -offset.y, target.w, target.h};
  SDL_Rect within{};
  if (vertices.size() < 3 || !SDL_IntersectRect(&clip, &bounds, &within)) return;
  inRowBands(within.h, static_cast<long>(within.w) * within.h, [&](int first, int end) {
    const SDL_Rect band{within.x, within.y + first, within.w, end - first};
    // A triangle wholly above or below the band is passed over.
    const auto top = static_cast<float>(band.y) - 1;
    const auto bottom = static_cast<float>(band.y + band.h) + 1;
    for (std::size_t at = 0; at + 3 <= vertices.size(); at += 3) {
      const float y0 = vertices[at].position.y;
      const float y1 = vertices[at + 1].position.y;
      const float y2 = vertices[at + 2].position.y;
      if (std::max({y0, y1, y2}) < top || std::min({y0, y1, y2}) > bottom) continue;
      warpTriangle(picture, {vertices[at], vertices[at + 1], vertices[at + 2]}, target, offset, band);
    }
  });
}

void stretchPixels(const SDL_Surface& source, const SDL_Rect& from, SDL_Surface& target, bool swapped,
                   std::span<const Run> runs, std::vector<Run>* targetRuns) {
  if (from.w <= 0 || from.h <= 0) return;
  if (targetRuns) targetRuns->assign(static_cast<std::size_t>(target.h), Run{0, target.w});
  const Stretcher stretcher(source, from, target.w, target.h, swapped);
  inRowBands(target.h, static_cast<long>(target.w) * target.h, [&](int firstRow, int endRow) {
    std::vector<std::uint32_t> mixed(static_cast<std::size_t>(from.w));
    for (int y = firstRow; y < endRow; ++y) {
      auto* const into = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(target.pixels) +
                                                          static_cast<std::ptrdiff_t>(y) * target.pitch);
      // The source's columns that may not be clear, and the target's that read them.
      int low = 0;
      int high = from.w;
      int x = 0;
      int end = target.w;
      if (!runs.empty()) {
        const Run reached = stretcher.reached(y, runs);
        const Run reading = stretcher.reading(reached, 0, target.w);
        x = reading.first;
        end = reading.end;
        std::fill(into, into + x, 0);
        std::fill(into + end, into + target.w, 0);
        if (targetRuns) (*targetRuns)[y] = {x, end};
        if (end == x) continue;
        // The mixed row is read a pixel either side.
        low = std::max(reached.first - 1, 0);
        high = std::min(reached.end + 1, from.w);
      }
      stretcher.row(y, x, end, low, high, into + x, mixed);
    }
  });
}

void stretchBlendPixels(const SDL_Surface& source, const SDL_Rect& from, int width, int height,
                        SDL_Surface& target, SDL_Point to, const SDL_Rect& clip, Color tint, bool swapped,
                        std::span<const Run> runs) {
  Span span;
  if (from.w <= 0 || from.h <= 0 || tint.a == 0 || !spanOf({0, 0, width, height}, target, to, clip, span))
    return;
  const Stretcher stretcher(source, from, width, height, swapped);
  const int first = span.from.x;
  const int end = first + span.to.w;
  // The columns of the source that those of the span read.
  const int low = stretcher.readFrom(first);
  const int high = std::min(stretcher.readFrom(end - 1) + 2, from.w);
  inRowBands(span.to.h, static_cast<long>(span.to.w) * span.to.h, [&](int firstRow, int endRow) {
    std::vector<std::uint32_t> mixed(static_cast<std::size_t>(from.w));
    std::vector<std::uint32_t> stretched(static_cast<std::size_t>(span.to.w));
    for (int y = firstRow; y < endRow; ++y) {
      const int row = span.from.y + y;
      if (runs.empty()) {
        stretcher.row(row, first, end, low, high, stretched.data(), mixed);
        blendRow(stretched.data(), targetRow(target, span, y), span.to.w, tint);
        continue;
      }
      // Only the columns that read pixels that may not be clear, and the source's columns that they read.
      const Run reached = stretcher.reached(row, runs);
      const Run reading = stretcher.reading(reached, first, end);
      if (reading.end <= reading.first) continue;
      stretcher.row(row, reading.first, reading.end, std::max(low, reached.first - 1),
                    std::min(high, reached.end + 1), stretched.data(), mixed);
      blendRow(stretched.data(), targetRow(target, span, y) + (reading.first - first),
               reading.end - reading.first, tint);
    }
  });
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
  inRowBands(span.to.h, static_cast<long>(span.to.w) * span.to.h, [&](int first, int end) {
    for (int y = first; y < end; ++y)
      std::memcpy(targetRow(target, span, y), sourceRow(source, span, y), bytes);
  });
}

void blendPixels(const SDL_Surface& source, const SDL_Rect& from, SDL_Surface& target, SDL_Point to,
                 const SDL_Rect& clip, Color tint, std::span<const Run> runs) {
  Span span;
  if (tint.a == 0 || !spanOf(from, target, to, clip, span)) return;
  inRowBands(span.to.h, static_cast<long>(span.to.w) * span.to.h, [&](int firstRow, int endRow) {
    for (int y = firstRow; y < endRow; ++y) {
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
  });
}

void fillPixels(SDL_Surface& target, const SDL_Rect& rect, Color colour) {
  const SDL_Rect bounds{0, 0, target.w, target.h};
  SDL_Rect within{};
  if (colour.a == 0 || !SDL_IntersectRect(&rect, &bounds, &within)) return;
  const std::uint32_t pixel =
      kOpaque | std::uint32_t{colour.r} << 16 | std::uint32_t{colour.g} << 8 | colour.b;
  inRowBands(within.h, static_cast<long>(within.w) * within.h, [&](int firstRow, int endRow) {
    for (int y = within.y + firstRow; y < within.y + endRow; ++y) {
      auto* const row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(target.pixels) +
                                                         static_cast<std::ptrdiff_t>(y) * target.pitch) +
                        within.x;
      if (colour.a == 255) {
        std::fill(row, row + within.w, pixel);
        continue;
      }
      // Each channel becomes (colour * alpha + itself * (255 - alpha)) / 255, as blendOne gives it.
      int x = 0;
#if defined(__SSE2__)
      const __m128i zero = _mm_setzero_si128();
      const __m128i rest = _mm_set1_epi16(static_cast<short>(255 - colour.a));
      const auto times = [&](std::uint8_t channel) { return static_cast<short>(channel * colour.a + 128); };
      const short blue = times(colour.b);
      const short green = times(colour.g);
      const short red = times(colour.r);
      const __m128i added = _mm_setr_epi16(blue, green, red, 0, blue, green, red, 0);
      const __m128i opaque = _mm_set1_epi32(static_cast<int>(kOpaque));
      const auto mix = [&](__m128i onto) {
        const __m128i value = _mm_add_epi16(_mm_mullo_epi16(onto, rest), added);
        return _mm_srli_epi16(_mm_add_epi16(value, _mm_srli_epi16(value, 8)), 8);
      };
      for (; x + 4 <= within.w; x += 4) {
        auto* const at = reinterpret_cast<__m128i*>(row + x);
        const __m128i onto = _mm_loadu_si128(at);
        const __m128i mixed =
            _mm_packus_epi16(mix(_mm_unpacklo_epi8(onto, zero)), mix(_mm_unpackhi_epi8(onto, zero)));
        _mm_storeu_si128(at, _mm_or_si128(mixed, opaque));
      }
#endif
      for (; x < within.w; ++x) row[x] = blendOne(pixel, row[x], {255, 255, 255, colour.a});
    }
  });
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
