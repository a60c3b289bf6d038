#pragma once

#include <functional>
#include <span>

#include "engine/core/color.h"
#include "engine/core/geometry.h"

namespace park {

class Texture;

/// A corner of a triangle in the view.
struct Vertex {
  Vec2 position;
  /// The point of a captured picture that is shown here, in view coordinates.
  Vec2 source;
  Color color;
};

/// Where a frame is drawn. Everything is given in view coordinates.
class Canvas {
 public:
  virtual ~Canvas() = default;

  /// Output pixels to one unit of the view.
  virtual float density() const = 0;

  /// Draws the part `source` of a texture (in its pixels, from the top left). `toView` maps that part, with
  /// its bottom left corner at the origin, into the view.
  virtual void drawTexture(const Texture& texture, const Rect& source, const Transform& toView,
                           Color tint) = 0;
  /// A texture that is likely to be drawn soon as drawTexture would draw it, as the next frame of an
  /// animation. A canvas may get it ready while it has time to spare.
  virtual void prepareTexture(const Texture& /*texture*/, const Rect& /*source*/, const Transform& /*toView*/,
                              Color /*tint*/) {}
  virtual void fillTriangles(std::span<const Vertex> corners) = 0;

  /// Runs `draw` with everything outside `area` left untouched.
  virtual void clipped(const Rect& area, const std::function<void()>& draw) = 0;
  /// Runs `draw` on an off-screen picture of the view, then shows that picture on the given triangles.
  virtual void warped(std::span<const Vertex> corners, const std::function<void()>& draw) = 0;

  void fillRect(const Rect& rect, const Transform& toView, Color color);
  void drawLine(Vec2 from, Vec2 to, float width, const Transform& toView, Color color);
};

}  // namespace park
