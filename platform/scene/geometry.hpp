// Points, rectangles, colours and the small maths of animation. Y points up.
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <string_view>
#include <type_traits>

namespace Vusk {

inline constexpr float Pi = std::numbers::pi_v<float>;
inline constexpr float Tau = 2 * Pi;

constexpr float Radians(float degrees) {
  return degrees * (Pi / 180);
}
constexpr float Degrees(float radians) {
  return radians * (180 / Pi);
}
/// Unlike std::clamp it takes any arithmetic mix, and `low` wins over a smaller `high`.
constexpr float Clamp(float value, float low, float high) {
  return std::max(low, std::min(value, high));
}
constexpr float Clamp01(float value) {
  return Clamp(value, 0, 1);
}
/// Every Lerp holds `t` between 0 and 1.
constexpr float Lerp(float from, float to, float t) {
  return from + (to - from) * Clamp01(t);
}
/// Where the value lies between the two, from 0 to 1; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value) {
  return from == to ? 0 : Clamp01((value - from) / (to - from));
}
/// A Lerp that eases in and out.
constexpr float SmoothStep(float from, float to, float t) {
  const float held = Clamp01(t);
  return Lerp(from, to, held * held * (3 - 2 * held));
}
/// Lands exactly on the target once it is within the step.
constexpr float MoveTowards(float value, float target, float maxStep) {
  return Clamp(target, value - maxStep, value + maxStep);
}
/// The value wrapped into [0, length), also when it is negative.
inline float Repeat(float value, float length) {
  return value - std::floor(value / length) * length;
}

template <class T>
concept Number = std::is_arithmetic_v<T>;

enum class Axis { Horizontal, Vertical };

struct Vec2 {
  float x = 0;
  float y = 0;

  constexpr Vec2() = default;
  /// Takes any numbers, so that `{side, 0}` and `{column * 0.5, row}` need no casts.
  constexpr Vec2(Number auto across, Number auto up) : x(static_cast<float>(across)), y(static_cast<float>(up)) {}

  /// The unit vector at an angle in radians, counter-clockwise from +x.
  static Vec2 FromAngle(float radians) { return {std::cos(radians), std::sin(radians)}; }

  float Length() const { return std::sqrt(x * x + y * y); }
  float Angle() const { return std::atan2(y, x); }
  /// Zero for a vector too short to have a direction.
  Vec2 Normalized() const { return Length() > 1e-5F ? *this / Length() : Vec2(); }
  /// Turned a quarter counter-clockwise.
  constexpr Vec2 Perpendicular() const { return {-y, x}; }

  constexpr float& operator[](Axis axis) { return axis == Axis::Horizontal ? x : y; }
  constexpr float operator[](Axis axis) const { return axis == Axis::Horizontal ? x : y; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
  constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
  constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
  constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
  constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
  constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
  constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
  constexpr Vec2& operator*=(float factor) { return *this = *this * factor; }
  constexpr bool operator==(const Vec2&) const = default;
  friend constexpr Vec2 operator*(float factor, Vec2 vector) { return vector * factor; }
};

constexpr float Dot(Vec2 a, Vec2 b) {
  return a.x * b.x + a.y * b.y;
}
inline float Distance(Vec2 a, Vec2 b) {
  return (b - a).Length();
}
constexpr Vec2 Lerp(Vec2 from, Vec2 to, float t) {
  return from + (to - from) * Clamp01(t);
}

/// (x, y) is the bottom-left corner.
struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  static constexpr Rect Between(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

  constexpr float Left() const { return x; }
  constexpr float Right() const { return x + width; }
  constexpr float Bottom() const { return y; }
  constexpr float Top() const { return y + height; }
  constexpr Vec2 Min() const { return {x, y}; }
  constexpr Vec2 Max() const { return {Right(), Top()}; }
  constexpr Vec2 Size() const { return {width, height}; }
  constexpr Vec2 Centre() const { return Min() + Size() / 2; }
  constexpr bool IsEmpty() const { return width <= 0 || height <= 0; }
  /// The edges count as inside.
  constexpr bool Contains(Vec2 point) const {
    return point.x >= x && point.x <= Right() && point.y >= y && point.y <= Top();
  }
  constexpr Rect Widened(float margin) const {
    return {x - margin, y - margin, width + 2 * margin, height + 2 * margin};
  }
  /// Empty when the two do not overlap.
  constexpr Rect Intersection(const Rect& other) const {
    return Between({std::max(x, other.x), std::max(y, other.y)},
                   {std::min(Right(), other.Right()), std::min(Top(), other.Top())});
  }
  constexpr bool Overlaps(const Rect& other) const { return !Intersection(other).IsEmpty(); }
  constexpr bool operator==(const Rect&) const = default;
};

/// Channels from 0 to 1, not premultiplied.
struct Color {
  float r = 0;
  float g = 0;
  float b = 0;
  float a = 1;

  static const Color White;
  static const Color Black;
  static const Color Clear;

  /// The opaque colour 0xRRGGBB.
  static constexpr Color Rgb(unsigned rgb) {
    const auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xFFU) / 255; };
    return {channel(16), channel(8), channel(0)};
  }
  /// Nothing unless the text is six hexadecimal digits.
  static std::optional<Color> Parse(std::string_view digits);

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
  constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color Color::White{1, 1, 1, 1};
inline constexpr Color Color::Black{0, 0, 0, 1};
inline constexpr Color Color::Clear{0, 0, 0, 0};

constexpr Color Lerp(Color from, Color to, float t) {
  return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

/// An affine map of the plane: where it takes the two unit vectors and the origin.
struct Transform {
  Vec2 right{1, 0};
  Vec2 up{0, 1};
  Vec2 origin;

  constexpr Vec2 Direction(Vec2 vector) const { return right * vector.x + up * vector.y; }
  constexpr Vec2 Point(Vec2 point) const { return origin + Direction(point); }
  /// `inner` first, then this.
  constexpr Transform operator*(const Transform& inner) const {
    return {Direction(inner.right), Direction(inner.up), Point(inner.origin)};
  }
  /// Nothing when the map flattens the plane.
  std::optional<Transform> Inverse() const;
  /// The upright box around the mapped rectangle.
  Rect Bounds(const Rect& rect) const;
};

/// Where content sits in a box.
enum class Align {
  UpperLeft,
  UpperCentre,
  UpperRight,
  MiddleLeft,
  MiddleCentre,
  MiddleRight,
  LowerLeft,
  LowerCentre,
  LowerRight,
};

/// The share of the spare room that lies to the left of the content and above it: 0, 0.5 or 1.
constexpr Vec2 LeadingShare(Align align) {
  const int column = static_cast<int>(align) % 3;
  const int row = static_cast<int>(align) / 3;
  return Vec2(column, row) / 2;
}

}  // namespace Vusk
