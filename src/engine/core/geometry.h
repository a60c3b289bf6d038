#pragma once

namespace park {

/// A point or a displacement. In the view the origin is at the bottom left and y points up.
struct Vec2 {
  float x = 0;
  float y = 0;

  constexpr Vec2() = default;
  /// Takes any numbers, so that layouts computed from integers need no casts.
  constexpr Vec2(auto x, auto y) : x(static_cast<float>(x)), y(static_cast<float>(y)) {}

  constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
  constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
  constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
  constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
  constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
  constexpr bool operator==(const Vec2&) const = default;

  float length() const;
};

struct Size {
  float width = 0;
  float height = 0;

  constexpr Size() = default;
  constexpr Size(auto width, auto height)
      : width(static_cast<float>(width)), height(static_cast<float>(height)) {}

  constexpr bool operator==(const Size&) const = default;

  /// The point at the given percentages of this size.
  constexpr Vec2 percent(float x, float y) const { return {width * x / 100, height * y / 100}; }
  constexpr Vec2 centre() const { return percent(50, 50); }
};

/// A factor for each axis. One number scales both.
struct Scale {
  float x = 1;
  float y = 1;

  constexpr Scale() = default;
  constexpr Scale(float both) : x(both), y(both) {}  // NOLINT(google-explicit-constructor)
  constexpr Scale(float x, float y) : x(x), y(y) {}

  constexpr bool operator==(const Scale&) const = default;
};

constexpr Size operator*(Size size, Scale scale) {
  return {size.width * scale.x, size.height * scale.y};
}

/// An upright rectangle. Its edges belong to it.
struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  static constexpr Rect of(Size size) { return {0, 0, size.width, size.height}; }
  static constexpr Rect at(Vec2 corner, Size size) { return {corner.x, corner.y, size.width, size.height}; }
  static constexpr Rect around(Vec2 centre, Size size) {
    return {centre.x - size.width / 2, centre.y - size.height / 2, size.width, size.height};
  }

  constexpr bool operator==(const Rect&) const = default;

  constexpr float right() const { return x + width; }
  constexpr float top() const { return y + height; }
  constexpr Vec2 origin() const { return {x, y}; }
  constexpr Vec2 centre() const { return {x + width / 2, y + height / 2}; }
  constexpr Size size() const { return {width, height}; }

  constexpr bool contains(Vec2 point) const {
    return point.x >= x && point.x <= right() && point.y >= y && point.y <= top();
  }
  constexpr bool intersects(const Rect& other) const {
    return x <= other.right() && other.x <= right() && y <= other.top() && other.y <= top();
  }
  /// Has no area when the two lie apart.
  Rect intersection(const Rect& other) const;
};

/// The affine map (x, y) -> xAxis * x + yAxis * y + origin.
struct Transform {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin;

  static constexpr Transform translation(Vec2 by) { return {.origin = by}; }
  static constexpr Transform scaling(Scale by) { return {.xAxis = {by.x, 0}, .yAxis = {0, by.y}}; }
  static Transform rotation(float degreesClockwise);

  constexpr Vec2 apply(Vec2 point) const { return xAxis * point.x + yAxis * point.y + origin; }
  /// The map that applies `inner` first.
  constexpr Transform operator*(const Transform& inner) const {
    return {xAxis * inner.xAxis.x + yAxis * inner.xAxis.y, xAxis * inner.yAxis.x + yAxis * inner.yAxis.y,
            apply(inner.origin)};
  }

  constexpr float determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
  /// A map that flattens everything has no inverse and gives the identity.
  Transform inverse() const;
  /// The upright hull of the mapped rectangle.
  Rect hull(const Rect& rect) const;
};

/// Exact at the quarter turns, so that turned boxes keep whole-numbered edges.
float cosDegrees(float degrees);
float sinDegrees(float degrees);

/// How far two points are apart along the axis on which they are further apart.
float axisDistance(Vec2 a, Vec2 b);

/// Exactly `from` at 0 and exactly `to` at 1.
float mix(float from, float to, float t);
Vec2 mix(Vec2 from, Vec2 to, float t);

inline constexpr Size kViewSize{800, 480};
inline constexpr Rect kView = Rect::of(kViewSize);
inline constexpr Vec2 kViewCentre = kViewSize.centre();

/// The point at the given percentages of the view.
constexpr Vec2 percent(float x, float y) {
  return kViewSize.percent(x, y);
}

}  // namespace park
