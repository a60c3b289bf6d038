/*
 * Reduces rectangles and lines to two triangles each, so that a canvas need implement
 * fillTriangles() alone for both.
 */
#include "engine/graphics/canvas.h"

#include <array>

namespace park {

void Canvas::fillRect(const Rect& rect, const Transform& toView, Color color) {
  const auto corner = [&](float x, float y) {
    return Vertex{.position = toView.apply({x, y}), .color = color};
  };
  const Vertex bottomLeft = corner(rect.x, rect.y);
  const Vertex topRight = corner(rect.right(), rect.top());
  fillTriangles(std::array{bottomLeft, corner(rect.right(), rect.y), topRight,  //
                           bottomLeft, topRight, corner(rect.x, rect.top())});
}

void Canvas::drawLine(Vec2 from, Vec2 to, float width, const Transform& toView, Color color) {
  const float length = (to - from).length();
  // A line without length has no direction, and the division below would be by zero.
  if (length == 0) return;
  const Vec2 along = (to - from) / length;
  // The y axis is the line's direction turned by a quarter, so a rectangle from -width / 2 to
  // width / 2 is centred on the line.
  const Transform line{.xAxis = along, .yAxis = {-along.y, along.x}, .origin = from};
  fillRect({0, -width / 2, length, width}, toView * line, color);
}

}  // namespace park
