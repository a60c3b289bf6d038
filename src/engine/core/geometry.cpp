/*
 * Supplies the geometry that needs the maths library: lengths, overlaps, rotation, inverse and
 * hull of affine maps, and interpolation. Rotation draws on cosDegrees and sinDegrees, and the
 * sine is itself a shifted cosine, so one rounding rule serves both.
 */
#include "engine/core/geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace park {

float Vec2::length() const {
  return std::hypot(x, y);
}

Rect Rect::intersection(const Rect& other) const {
  const float left = std::max(x, other.x);
  const float bottom = std::max(y, other.y);
  // Clamping at 0 keeps rectangles that lie apart from getting a negative size.
  return {left, bottom, std::max(0.0f, std::min(right(), other.right()) - left),
          std::max(0.0f, std::min(top(), other.top()) - bottom)};
}

Transform Transform::rotation(float degreesClockwise) {
  const float cosine = cosDegrees(degreesClockwise);
  const float sine = sinDegrees(degreesClockwise);
  // At 90 degrees the axes are (0, -1) and (1, 0), so the point (1, 0) turns to (0, -1), clockwise
  // with y up.
  return {.xAxis = {cosine, -sine}, .yAxis = {sine, cosine}};
}

Transform Transform::inverse() const {
  const float area = determinant();
  if (area == 0) return {};
  Transform result{.xAxis = Vec2{yAxis.y, -xAxis.y} / area, .yAxis = Vec2{-yAxis.x, xAxis.x} / area};
  // result.origin is still zero here, so apply uses the inverted axes alone.
  result.origin = -result.apply(origin);
  return result;
}

Rect Transform::hull(const Rect& rect) const {
  const Vec2 corner = apply(rect.origin());
  const Vec2 across = xAxis * rect.width;
  const Vec2 up = yAxis * rect.height;
  return {corner.x + std::min(across.x, 0.0f) + std::min(up.x, 0.0f),
          corner.y + std::min(across.y, 0.0f) + std::min(up.y, 0.0f), std::abs(across.x) + std::abs(up.x),
          std::abs(across.y) + std::abs(up.y)};
}

float cosDegrees(float degrees) {
  if (degrees == 0) return 1;
  const double cosine = std::cos(degrees * std::numbers::pi / 180);
  // In doubles the cosine of 90 degrees comes out near 6e-17; snapping it gives a true 0.
  return std::abs(cosine) < 1e-9 ? 0 : static_cast<float>(cosine);
}

float sinDegrees(float degrees) {
  return degrees == 0 ? 0 : cosDegrees(degrees - 90);
}

float axisDistance(Vec2 a, Vec2 b) {
  return std::max(std::abs(a.x - b.x), std::abs(a.y - b.y));
}

float mix(float from, float to, float t) {
  return std::lerp(from, to, t);
}

Vec2 mix(Vec2 from, Vec2 to, float t) {
  return {mix(from.x, to.x, t), mix(from.y, to.y, t)};
}

}  // namespace park
