#include "platform/graphics/pixel_blits.h"

#include <array>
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

}  // namespace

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
