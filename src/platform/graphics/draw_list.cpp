/*
 * Collects a frame's drawing commands, with their vertices in one shared pool, and works out which
 * places must be drawn again when one such list follows another. Each command is hashed as it is
 * added, so that comparing two is mostly one comparison of numbers. The comparison of lists trims
 * what they share at the front and back, looks for a shortest edit of the middle, and marks the
 * bounds of whatever was not kept. A command finds its vertices by index, so it means something
 * only together with the list that holds it.
 */
#include "platform/graphics/draw_list.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <numbers>

namespace park {
namespace {

/// Beyond this many differences the lists are taken as wholly different where they differ.
constexpr int kMostEdits = 256;

// FNV-1a over the bytes of the value. Floats go in by their bits, so 0 and -0 hash differently
// though they compare equal; that costs a needless redraw, not a missed one.
template <typename T>
std::uint64_t mixed(std::uint64_t hash, const T& value) {
  unsigned char bytes[sizeof(T)];
  std::memcpy(bytes, &value, sizeof(T));
  for (const unsigned char byte : bytes) hash = (hash ^ byte) * 0x100000001b3ULL;
  return hash;
}

bool sameVertex(const SDL_Vertex& a, const SDL_Vertex& b) {
  return a.position.x == b.position.x && a.position.y == b.position.y && a.color.r == b.color.r &&
         a.color.g == b.color.g && a.color.b == b.color.b && a.color.a == b.color.a &&
         a.tex_coord.x == b.tex_coord.x && a.tex_coord.y == b.tex_coord.y;
}

/// Myers' difference: marks the commands of `before[from...]` and `after[to...]` that a shortest edit leaves
/// out. Gives false if it needs more than kMostEdits.
bool markEdits(const DrawList& before, const DrawList& after, std::size_t skip, std::size_t beforeEnd,
               std::size_t afterEnd, std::vector<bool>& beforeKept, std::vector<bool>& afterKept) {
  // x counts commands of `before` and y those of `after`, both from `skip`, and k is x - y. With B
  // A C before and A C B after, two edits reach the end: B is dropped, A and C are kept, and B is
  // added again.
  const auto& a = before.commands();
  const auto& b = after.commands();
  const int n = static_cast<int>(beforeEnd - skip);
  const int m = static_cast<int>(afterEnd - skip);
  // n + m edits suffice, as everything can be dropped and added anew.
  const int most = std::min(n + m, kMostEdits);
  // Leaves a slot beyond the diagonals at either end: round 0 reads k + 1 even where `most` is 0,
  // and the 0 there starts it at x = 0.
  const int offset = most + 1;
  std::vector<int> furthest(2 * static_cast<std::size_t>(most) + 3, 0);
  std::vector<std::vector<int>> trace;
  const auto equal = [&](int x, int y) { return before.same(a[skip + x], after, b[skip + y]); };
  for (int edits = 0; edits <= most; ++edits) {
    // Copied before the round changes it, so trace[edits] holds what round edits - 1 reached,
    // which the walk back needs to repeat the same choices.
    trace.push_back(furthest);
    for (int k = -edits; k <= edits; k += 2) {
      // Down takes a command of `after` and leaves x; otherwise one of `before` is dropped and x
      // grows by one.
      const bool down = k == -edits || (k != edits && furthest[offset + k - 1] < furthest[offset + k + 1]);
      int x = down ? furthest[offset + k + 1] : furthest[offset + k - 1] + 1;
      int y = x - k;
      while (x < n && y < m && equal(x, y)) ++x, ++y;
      furthest[offset + k] = x;
      if (x < n || y < m) continue;
      // Walks back, keeping the diagonals.
      for (int back = edits; back > 0; --back) {
        const std::vector<int>& previous = trace[back];
        const bool wentDown =
            k == -back || (k != back && previous[offset + k - 1] < previous[offset + k + 1]);
        const int previousK = wentDown ? k + 1 : k - 1;
        const int startX = previous[offset + previousK];
        const int startY = startX - previousK;
        // Stops just after the round's one edit, which itself is not a kept pair.
        while (x > (wentDown ? startX : startX + 1) && y > (wentDown ? startY + 1 : startY)) {
          --x, --y;
          beforeKept[skip + x] = afterKept[skip + y] = true;
        }
        x = startX;
        y = startY;
        k = previousK;
      }
      // Round 0 has no edit, only the equal commands from the start.
      while (x > 0 && y > 0) {
        --x, --y;
        beforeKept[skip + x] = afterKept[skip + y] = true;
      }
      return true;
    }
  }
  // No flag has been set by now, so the caller takes the whole middle as changed.
  return false;
}

/// Marks what the command may change: for a turned picture, its turned box grown by what smoothing and
/// stretching a copy of it may add, which is less than it is bounded by.
void addBounds(const DrawCommand& command, Damage& damage) {
  if (command.kind != DrawCommand::Kind::Turned) return damage.add(command.bounds);
  const SDL_FRect& box = command.turnedTo;
  // Smoothing reaches half a texel beyond the box, a copy stretched from another turned one by up to a
  // quarter more, and rounding a pixel: a whole texel and two pixels hold all three.
  const float texel = std::max(box.w / static_cast<float>(std::max(command.from.w, 1)),
                               box.h / static_cast<float>(std::max(command.from.h, 1)));
  // For a box of 100 x 50 from a part of 50 x 50, a texel is 2 wide and the margin 4, which makes
  // the halves 54 and 29.
  const float margin = 2 + texel;
  const float halfWidth = box.w / 2 + margin;
  const float halfHeight = box.h / 2 + margin;
  const double radians = command.degrees * std::numbers::pi / 180;
  const auto cos = static_cast<float>(std::cos(radians));
  const auto sin = static_cast<float>(std::sin(radians));
  const SDL_FPoint centre{box.x + box.w / 2, box.y + box.h / 2};
  std::array<SDL_FPoint, 4> corners{};
  const std::array<SDL_FPoint, 4> unturned{{{-halfWidth, -halfHeight},
                                            {halfWidth, -halfHeight},
                                            {halfWidth, halfHeight},
                                            {-halfWidth, halfHeight}}};
  // y runs down, so positive degrees turn clockwise: at 90, the corner -54, -29 goes to 29, -54.
  // The corners stay in order around the shape, as Damage::add() needs them.
  std::ranges::transform(unturned, corners.begin(), [&](const SDL_FPoint& corner) {
    return SDL_FPoint{centre.x + corner.x * cos - corner.y * sin, centre.y + corner.x * sin + corner.y * cos};
  });
  damage.add(corners, command.bounds);
}

}  // namespace

void DrawList::clear() {
  commands_.clear();
  vertices_.clear();
  hasWarp_ = false;
}

void DrawList::add(DrawCommand command, std::span<const SDL_Vertex> vertices) {
  // Taken before the vertices are appended, so it is where they begin. `vertices` must not view
  // this list's own pool, which may move as it grows.
  command.firstVertex = static_cast<std::uint32_t>(vertices_.size());
  command.vertexCount = static_cast<std::uint32_t>(vertices.size());
  vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
  // Fields are hashed singly, as padding bytes have no set value, and firstVertex is left out: it
  // shifts when an earlier command gains or loses vertices, though the pixels stay the same.
  std::uint64_t hash = 0xcbf29ce484222325ULL;
  for (const auto& value : {command.from, command.to, command.clip, command.bounds})
    hash = mixed(hash, value);
  hash = mixed(hash, command.serial);
  hash = mixed(hash, command.kind);
  hash = mixed(hash, command.level);
  hash = mixed(hash, command.tint);
  hash = mixed(hash, command.turnedTo);
  hash = mixed(hash, command.degrees);
  hash = mixed(hash, command.flip);
  for (const SDL_Vertex& vertex : vertices) hash = mixed(hash, vertex);
  command.hash = hash;
  hasWarp_ = hasWarp_ || command.kind == DrawCommand::Kind::Warp;
  commands_.push_back(command);
}

// The hash turns away most unequal pairs at once; the fields are still compared, as different
// commands may share a hash. A warp is not equal even to itself, so its bounds are marked in every
// comparison.
bool DrawList::same(const DrawCommand& mine, const DrawList& other, const DrawCommand& theirs) const {
  if (mine.hash != theirs.hash || mine.kind != theirs.kind || mine.serial != theirs.serial ||
      mine.level != theirs.level || mine.tint != theirs.tint || mine.flip != theirs.flip ||
      mine.degrees != theirs.degrees || !SDL_RectEquals(&mine.from, &theirs.from) ||
      !SDL_RectEquals(&mine.to, &theirs.to) || !SDL_RectEquals(&mine.clip, &theirs.clip) ||
      !SDL_RectEquals(&mine.bounds, &theirs.bounds) || mine.turnedTo.x != theirs.turnedTo.x ||
      mine.turnedTo.y != theirs.turnedTo.y || mine.turnedTo.w != theirs.turnedTo.w ||
      mine.turnedTo.h != theirs.turnedTo.h || mine.vertexCount != theirs.vertexCount ||
      mine.kind == DrawCommand::Kind::Warp) {
    return false;
  }
  return std::ranges::equal(verticesOf(mine), other.verticesOf(theirs), sameVertex);
}

void addChanges(const DrawList& before, const DrawList& after, Damage& damage) {
  const auto& a = before.commands();
  const auto& b = after.commands();
  std::size_t skip = 0;
  while (skip < a.size() && skip < b.size() && before.same(a[skip], after, b[skip])) ++skip;
  std::size_t beforeEnd = a.size();
  std::size_t afterEnd = b.size();
  // Stops at `skip`, so that no command counts for both ends: with A before and A A after, the
  // second A is left over and marked.
  while (beforeEnd > skip && afterEnd > skip && before.same(a[beforeEnd - 1], after, b[afterEnd - 1])) {
    --beforeEnd, --afterEnd;
  }

  std::vector<bool> beforeKept(a.size());
  std::vector<bool> afterKept(b.size());
  // The result can be ignored, since after a failure nothing in the middle is flagged as kept.
  markEdits(before, after, skip, beforeEnd, afterEnd, beforeKept, afterKept);
  // What is gone must uncover what lay beneath it, and what is new must be painted; a command that
  // moved is marked at both places.
  for (std::size_t i = skip; i < beforeEnd; ++i) {
    if (!beforeKept[i]) addBounds(a[i], damage);
  }
  for (std::size_t i = skip; i < afterEnd; ++i) {
    if (!afterKept[i]) addBounds(b[i], damage);
  }
}

}  // namespace park
