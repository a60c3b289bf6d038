/*
 * Draws one moment of a change between two scenes, from nothing but the progress, so no state is
 * kept between frames. Some transitions shift clipped windows of a scene; others cut its picture
 * into cells, move the corners and draw the result as a triangle mesh. `drawTransition` works out
 * the shared timing and picks the helper, and the order of its calls decides which scene lies on
 * top.
 */
#include "engine/scene/transition.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/graphics/canvas.h"
#include "engine/scene/scene.h"

namespace park {
namespace {

using Mesh = std::vector<Vertex>;
using Quad = std::array<Vertex, 4>;

constexpr float kPi = std::numbers::pi_v<float>;

float smooth(float t) {
  // Eases in and out: 0, 0.5 and 1 stay as they are, while 0.25 becomes about 0.16.
  return t * t * (3 - 2 * t);
}

Color shade(float brightness) {
  const auto level = static_cast<std::uint8_t>(255 * std::clamp(brightness, 0.0f, 1.0f));
  return {level, level, level};
}

/// The view cut into equal cells, row by row from the bottom.
std::vector<Rect> cells(int columns, int rows) {
  const Size size{kView.width / static_cast<float>(columns), kView.height / static_cast<float>(rows)};
  std::vector<Rect> result;
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      result.push_back({static_cast<float>(column) * size.width, static_cast<float>(row) * size.height,
                        size.width, size.height});
    }
  }
  return result;
}

/// Adds the part `cell` of a scene's picture; `place` says where each of its corners goes.
void addCell(Mesh& mesh, const Rect& cell, const auto& place) {
  const Quad quad{place(cell.origin()), place(Vec2{cell.right(), cell.y}),
                  place(Vec2{cell.right(), cell.top()}), place(Vec2{cell.x, cell.top()})};
  // Two triangles that share the diagonal from the bottom left to the top right corner.
  for (const int corner : {0, 1, 2, 0, 2, 3}) mesh.push_back(quad[corner]);
}

auto movedBy(const Transform& transform) {
  // The second value stays the untransformed point, which says what part of the picture belongs at
  // the moved corner.
  return [transform](Vec2 point) { return Vertex{transform.apply(point), point}; };
}

void drawWarped(Canvas& canvas, const Scene& scene, const Mesh& mesh) {
  if (!mesh.empty()) canvas.warped(mesh, [&] { scene.render({canvas}); });
}

/// Draws the part `window` of a scene, shifted by `offset`.
void drawShifted(Canvas& canvas, const Scene& scene, Vec2 offset, const Rect& window = kView) {
  // Whole units, so that a sliding picture is not drawn between pixels of the view's grid.
  const Transform shift = Transform::translation({std::round(offset.x), std::round(offset.y)});
  const Rect clip = shift.hull(window).intersection(kView);
  canvas.clipped(clip, [&] { scene.render({.canvas = canvas, .toView = shift, .clip = clip}); });
}

/// Shrinks the scene's cells to nothing in a wave. `order` gives a cell's turn, from 0 to 1.
void melt(Canvas& canvas, const Scene& scene, const std::vector<Rect>& tiles, bool shrinkWidth,
          float progress, float (*order)(Vec2 centre)) {
  constexpr float kWave = 0.4f;
  Mesh mesh;
  for (const Rect& tile : tiles) {
    // The wave is 0.4 wide, so progress is stretched by 1.4 to let the last cell finish. A cell of
    // order 0.5 is whole until progress 0.36 and gone at 0.64; at 0 all cells are whole, at 1 all
    // are gone.
    const float left = std::clamp(1 + (order(tile.centre()) - progress * (1 + kWave)) / kWave, 0.0f, 1.0f);
    const Rect rest = Rect::around(tile.centre(), tile.size() * Scale{shrinkWidth ? left : 1, left});
    // With no movement the shrunken cell shows just the middle of its part of the picture, cropped
    // and not scaled down.
    if (left > 0) addCell(mesh, rest, movedBy({}));
  }
  drawWarped(canvas, scene, mesh);
}

/// Pulls the strips apart in opposite directions.
void splitStrips(Canvas& canvas, const Scene& scene, const std::vector<Rect>& strips, Vec2 offset) {
  for (const Rect& strip : strips) {
    drawShifted(canvas, scene, offset, strip);
    // Neighbours go opposite ways: with three strips, the outer two move together against the
    // middle one.
    offset = -offset;
  }
}

/// Tilts the scene in perspective about its upright or its level middle line.
void tilt(Canvas& canvas, const Scene& scene, float degrees, bool upright) {
  constexpr float kEyeDistance = 1100;
  const auto place = [&](Vec2 point) {
    const Vec2 offset = point - kViewCentre;
    // Zero on the middle line, which therefore stays put. A point 100 deep is drawn at 1100 /
    // 1200, about 0.92 of its distance from the centre; the near side grows instead.
    const float depth = (upright ? offset.x : offset.y) * sinDegrees(degrees);
    const float narrowing = cosDegrees(degrees);
    const Vec2 turned = upright ? Vec2{offset.x * narrowing, offset.y} : Vec2{offset.x, offset.y * narrowing};
    return Vertex{kViewCentre + turned * (kEyeDistance / (kEyeDistance + depth)), point,
                  shade(0.6f + 0.4f * narrowing)};
  };
  Mesh mesh;
  // Perspective does not run evenly across a large triangle, so a grid of small ones approximates
  // it.
  for (const Rect& cell : cells(16, 12)) addCell(mesh, cell, place);
  drawWarped(canvas, scene, mesh);
}

/// Rolls the scene up from its bottom right corner, like a page that is lifted and laid over to the left.
void curl(Canvas& canvas, const Scene& page, float lifted) {
  constexpr float kRadius = 55;
  constexpr Vec2 kAcrossFold{0.94f, -0.342f};
  // How far a point lies along the direction across the fold. In the view it is greatest at the
  // bottom right corner and least at the top left.
  const auto reach = [&](Vec2 point) { return point.x * kAcrossFold.x + point.y * kAcrossFold.y; };
  // The fold travels between those two corners. The paper bulges at most one radius past it, so
  // ending a radius further takes the whole page out of view.
  const float fold = mix(reach({kView.width, 0}), reach({0, kView.height}) - kRadius, lifted);
  // The paper winds round a cylinder for half a turn at most, and runs flat after that.
  const auto angleAt = [&](Vec2 point) { return std::clamp((reach(point) - fold) / kRadius, 0.0f, kPi); };
  const auto place = [&](Vec2 point) {
    const float beyond = std::max(0.0f, reach(point) - fold);
    const float angle = angleAt(point);
    // Where the point comes to lie, measured from the fold. Half a turn uses about 173 of paper,
    // so a point 273 beyond the fold ends up 100 on its other side.
    const float folded = kRadius * std::sin(angle) - (beyond - angle * kRadius);
    return Vertex{point + kAcrossFold * (folded - beyond), point, shade(1 - 0.4f * std::sin(angle))};
  };

  // The printed side lies below the blank back, which covers it as it comes over.
  Mesh front;
  Mesh back;
  for (const Rect& cell : cells(50, 30))
    addCell(angleAt(cell.centre()) < kPi / 2 ? front : back, cell, place);
  drawWarped(canvas, page, front);
  canvas.fillTriangles(back);
}

void spin(Canvas& canvas, const Scene& scene, float degrees, float scale) {
  // Read from the right: the view's centre goes to the origin, so that scaling and rotation leave
  // it in place.
  const Transform transform = Transform::translation(kViewCentre) * Transform::rotation(degrees) *
                              Transform::scaling(scale) * Transform::translation(-kViewCentre);
  Mesh mesh;
  for (const Rect& cell : cells(8, 6)) addCell(mesh, cell, movedBy(transform));
  drawWarped(canvas, scene, mesh);
}

}  // namespace

void drawTransition(Canvas& canvas, Transition transition, const Scene& from, const Scene& to,
                    float progress) {
  // Several transitions take the old scene away in the first half and bring the new one in the second.
  const bool leaving = progress < 0.5f;
  const Scene& alone = leaving ? from : to;
  // Rises from 0 to 1 at half time and falls back: 0.5 at both 0.25 and 0.75. At 1 the drawn scene
  // is out of sight, which hides the swap.
  const float away = 1 - std::abs(2 * progress - 1);
  // The sign flips with the scene, so that motion carries on: a flip runs from 0 to 90 degrees,
  // then from -90 to 0.
  const float side = leaving ? 1 : -1;

  const auto enter = [&](float fromSide, bool pushing) {
    // Fast at first, then slowing: at half time only a quarter of the width remains.
    const float remaining = (1 - progress) * (1 - progress);
    const Vec2 offset{std::round(fromSide * kView.width * remaining), 0};
    // When pushing, the old scene keeps exactly one view width from the new one, so their edges
    // meet.
    drawShifted(canvas, from, pushing ? offset - Vec2{fromSide * kView.width, 0} : Vec2{});
    drawShifted(canvas, to, offset);
  };

  switch (transition) {
    case Transition::None:
      return to.render({canvas});
    case Transition::Fade:
      alone.render({canvas});
      return canvas.fillRect(kView, {}, kBlack.faded(away));
    case Transition::FadeDown:
      to.render({canvas});
      return melt(canvas, from, cells(1, 12), false, progress,
                  [](Vec2 at) { return 1 - at.y / kView.height; });
    case Transition::FadeTilesToTopRight:
      to.render({canvas});
      return melt(canvas, from, cells(20, 12), true, progress,
                  [](Vec2 at) { return (at.x + at.y) / (kView.width + kView.height); });
    case Transition::SplitColumns:
      return splitStrips(canvas, alone, cells(3, 1), {0, side * smooth(away) * kView.height});
    case Transition::SplitRows:
      return splitStrips(canvas, alone, cells(1, 3), {side * smooth(away) * kView.width, 0});
    case Transition::SlideInFromLeft:
      return enter(-1, true);
    case Transition::SlideInFromRight:
      return enter(1, true);
    case Transition::MoveInFromLeft:
      return enter(-1, false);
    case Transition::MoveInFromRight:
      return enter(1, false);
    case Transition::FlipX:
    case Transition::FlipY:
      return tilt(canvas, alone, side * away * 90, transition == Transition::FlipX);
    case Transition::PageTurnForward:
      to.render({canvas});
      return curl(canvas, from, smooth(progress));
    case Transition::PageTurnBackward:
      from.render({canvas});
      // The forward turn played in reverse: the new page unrolls over the old scene.
      return curl(canvas, to, 1 - smooth(progress));
    case Transition::RotoZoom:
      return spin(canvas, alone, side * away * 720, 1 - away);
  }
}

}  // namespace park
