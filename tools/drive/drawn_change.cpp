/*
 * Finds where the nodes of an incoming scene really appear part-way through a transition. The
 * transition is run once on a canvas that paints nothing, with a probe in place of the incoming
 * scene, and each drawing of the probe is noted with its transform and its stack of clips and
 * warps. Each node's box is then taken through those notes, from the innermost layer out to the
 * view, and what is left gives its new box.
 */
#include "drive/drawn_change.h"

#include <algorithm>
#include <limits>

#include "engine/graphics/canvas.h"

namespace park {
namespace {

using Polygon = std::vector<Vec2>;

// Positive if b points to the left of a, with y upwards; clip() tells inside from outside by this
// sign.
float cross(Vec2 a, Vec2 b) {
  return a.x * b.y - a.y * b.x;
}

// In order round the rectangle, as clip() needs its window.
Polygon corners(const Rect& rect) {
  return {rect.origin(), {rect.right(), rect.y}, {rect.right(), rect.top()}, {rect.x, rect.top()}};
}

/// The part of `polygon` inside the convex polygon `window`, of either winding.
Polygon clip(Polygon polygon, const Polygon& window) {
  float area = 0;
  // The sum is twice the signed area. Only its sign matters: it turns the inside test round for a
  // clockwise window.
  for (std::size_t i = 0; i < window.size(); ++i) area += cross(window[i], window[(i + 1) % window.size()]);
  const float winding = area < 0 ? -1.0f : 1.0f;
  // Cuts the polygon by one window edge after another. Points on the edge count as inside, so a
  // mere touch can leave one or two points, which callers have to discard.
  for (std::size_t i = 0; i < window.size() && !polygon.empty(); ++i) {
    const Vec2 from = window[i];
    const Vec2 edge = window[(i + 1) % window.size()] - from;
    const auto inside = [&](Vec2 point) { return winding * cross(edge, point - from) >= 0; };
    Polygon kept;
    for (std::size_t j = 0; j < polygon.size(); ++j) {
      const Vec2 a = polygon[j];
      const Vec2 b = polygon[(j + 1) % polygon.size()];
      if (inside(a)) kept.push_back(a);
      if (inside(a) != inside(b)) {
        // The share of the way from a to b at which the edge is crossed: with a at 2 and b at -6
        // from it, 2 / (2 + 6) = 0.25. The signs differ here, so the divisor is not zero.
        const float t = cross(edge, a - from) / cross(edge, a - b);
        kept.push_back(mix(a, b, t));
      }
    }
    polygon = std::move(kept);
  }
  return polygon;
}

/// The affine map that takes a triangle's source corners to its drawn ones.
std::optional<Transform> triangleMap(const Vertex* corner) {
  const Transform source{corner[1].source - corner[0].source, corner[2].source - corner[0].source,
                         corner[0].source};
  const Transform drawn{corner[1].position - corner[0].position, corner[2].position - corner[0].position,
                        corner[0].position};
  if (source.determinant() == 0) return std::nullopt;
  return drawn * source.inverse();
}

/// One layer of drawing: straight onto the view, or onto a picture that is then warped onto triangles.
struct Layer {
  /// Empty for the view itself.
  std::vector<Vertex> warp;
  /// In the layer's own space.
  Rect clip = kView;
};

/// One time that the incoming scene is drawn.
struct Drawing {
  // Leads to the space of the innermost layer, which is the view only if no warp is open.
  Transform toView;
  /// Innermost last.
  std::vector<Layer> layers;
};

/// Follows a transition as it draws, and notes each time that the probe scene is drawn.
class ProbeCanvas : public Canvas {
 public:
  float density() const override { return 1; }
  void drawTexture(const Texture&, const Rect&, const Transform&, Color) override {}
  void fillTriangles(std::span<const Vertex>) override {}
  void clipped(const Rect& area, const std::function<void()>& draw) override {
    const Rect outer = layers_.back().clip;
    layers_.back().clip = outer.intersection(area);
    draw();
    // Looked up afresh, since a warp inside draw() may have made the vector move its layers.
    layers_.back().clip = outer;
  }
  void warped(std::span<const Vertex> corners, const std::function<void()>& draw) override {
    // The new layer starts with the default clip. The outer clip stays with the outer layer, where
    // it applies to the warped result.
    layers_.push_back({.warp = {corners.begin(), corners.end()}});
    draw();
    layers_.pop_back();
  }

  void note(const DrawContext& context) {
    // Copies the whole stack, which changes once the transition goes on. The context's own clip
    // narrows the copy alone.
    drawings.push_back({context.toView, layers_});
    drawings.back().layers.back().clip = layers_.back().clip.intersection(context.clip);
  }

  std::vector<Drawing> drawings;

 private:
  std::vector<Layer> layers_{Layer{}};
};

/// Stands in for the incoming scene, so that each drawing of it can be told from the outgoing one's.
class Probe : public Scene {
 public:
  Probe() : Scene("") {}

 private:
  void draw(const DrawContext& context) const override {
    // Holds only while a Probe is drawn on a ProbeCanvas, as asDrawnIn() does.
    static_cast<ProbeCanvas&>(context.canvas).note(context);
  }
};

void addDrawnParts(const Rect& box, const Drawing& drawing, Polygon& points) {
  Polygon placed;
  for (const Vec2 corner : corners(box)) placed.push_back(drawing.toView.apply(corner));
  std::vector<Polygon> pieces{placed};
  // From the inside out: clip in the layer's own space, then carry the pieces through its
  // triangles into the space of the next layer. A piece that spans several triangles is split
  // among them. The view has no triangles, so its pieces stay as they are.
  for (auto layer = drawing.layers.rbegin(); layer != drawing.layers.rend(); ++layer) {
    for (Polygon& piece : pieces) piece = clip(piece, corners(layer->clip));
    if (layer->warp.empty()) continue;
    std::vector<Polygon> warped;
    for (const Polygon& piece : pieces) {
      for (std::size_t i = 0; piece.size() > 2 && i + 2 < layer->warp.size(); i += 3) {
        const Vertex* triangle = &layer->warp[i];
        const auto map = triangleMap(triangle);
        Polygon part = clip(piece, {triangle[0].source, triangle[1].source, triangle[2].source});
        if (!map || part.size() < 3) continue;
        for (Vec2& point : part) point = map->apply(point);
        warped.push_back(std::move(part));
      }
    }
    pieces = std::move(warped);
  }
  for (const Polygon& piece : pieces) {
    if (piece.size() > 2) points.insert(points.end(), piece.begin(), piece.end());
  }
}

// The smallest upright box round all points, gaps included: parts at x 0 to 10 and 50 to 60 give a
// width of 60. The limits start the wrong way round, so that the first point sets both.
std::optional<Rect> hull(const Polygon& points) {
  if (points.empty()) return std::nullopt;
  constexpr float kFar = std::numeric_limits<float>::max();
  Vec2 low{kFar, kFar};
  Vec2 high{-kFar, -kFar};
  for (const Vec2 point : points) {
    low = {std::min(low.x, point.x), std::min(low.y, point.y)};
    high = {std::max(high.x, point.x), std::max(high.y, point.y)};
  }
  return Rect{low.x, low.y, high.x - low.x, high.y - low.y};
}

}  // namespace

std::string_view transitionName(Transition transition) {
  switch (transition) {
    case Transition::None:
      return "None";
    case Transition::Fade:
      return "Fade";
    case Transition::FadeDown:
      return "FadeDown";
    case Transition::FadeTilesToTopRight:
      return "FadeTilesToTopRight";
    case Transition::SplitColumns:
      return "SplitColumns";
    case Transition::SplitRows:
      return "SplitRows";
    case Transition::SlideInFromLeft:
      return "SlideInFromLeft";
    case Transition::SlideInFromRight:
      return "SlideInFromRight";
    case Transition::MoveInFromLeft:
      return "MoveInFromLeft";
    case Transition::MoveInFromRight:
      return "MoveInFromRight";
    case Transition::FlipX:
      return "FlipX";
    case Transition::FlipY:
      return "FlipY";
    case Transition::PageTurnForward:
      return "PageTurnForward";
    case Transition::PageTurnBackward:
      return "PageTurnBackward";
    case Transition::RotoZoom:
      return "RotoZoom";
  }
  // Reached only by a value outside the enumerators. Without a default case, compilers can warn
  // when a new one is not handled.
  return "";
}

// A node drawn several times gets one box round all its parts, and a node of which nothing is left
// in view is dropped. Opacity and fill stay as they came.
std::vector<ShownNode> asDrawnIn(const Director::ShownChange& change, std::vector<ShownNode> incoming) {
  ProbeCanvas canvas;
  drawTransition(canvas, change.transition, Scene(""), Probe(), change.progress);
  std::erase_if(incoming, [&](ShownNode& shown) {
    Polygon points;
    for (const Drawing& drawing : canvas.drawings) addDrawnParts(shown.box, drawing, points);
    const std::optional<Rect> drawn = hull(points);
    if (drawn) shown.box = *drawn;
    return !drawn;
  });
  return incoming;
}

}  // namespace park
