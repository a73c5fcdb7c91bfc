/*
 * Defines the value types for positions, directions, rotations and transforms, with the short
 * arithmetic inline and the longer operations declared only. They own nothing and share no
 * changing state: operators return new values, and only the compound assignments, indexing and
 * `SmoothDamp` write through a reference. A `Mat4` is put together from position, rotation and
 * scale by `TRS` and taken apart again by the accessors of the same names. Rotations are expected
 * to have unit length, as those from the `Quat` factories do. Hashes at the end let the integer
 * vectors serve as keys.
 */
#pragma once

#include <functional>

#include "engine/base/scalar.h"

// Space is left-handed: x is right, y is up, z is forward. Angles are in degrees.

namespace tide {

struct Vec2 {
  float x = 0, y = 0;

  constexpr Vec2() = default;
  constexpr Vec2(float x, float y) : x(x), y(y) {}
  // Only declared here, because the type is still incomplete inside its own body; the values
  // follow the struct.
  static const Vec2 zero, one, up, right;

  // Enough for comparing lengths, without the root. A component above about 1.8e19 makes it
  // infinite.
  constexpr float sqrMagnitude() const { return x * x + y * y; }
  float magnitude() const { return std::sqrt(sqrMagnitude()); }
  /// Zero for a vector too short to have a direction.
  Vec2 normalized() const;
  // The index is not checked: anything but 0 is y.
  float& operator[](int axis) { return axis == 0 ? x : y; }
  float operator[](int axis) const { return axis == 0 ? x : y; }

  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator+(Vec2 b) const { return {x + b.x, y + b.y}; }
  constexpr Vec2 operator-(Vec2 b) const { return {x - b.x, y - b.y}; }
  // Component by component; `Dot` gives the scalar product.
  constexpr Vec2 operator*(Vec2 b) const { return {x * b.x, y * b.y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  // Zero is not checked for and gives infinities or NaN at run time; `normalized` tests the length
  // first.
  constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
  friend constexpr Vec2 operator*(float s, Vec2 v) { return v * s; }
  Vec2& operator+=(Vec2 b) { return *this = *this + b; }
  Vec2& operator-=(Vec2 b) { return *this = *this - b; }
  Vec2& operator*=(float s) { return *this = *this * s; }
  Vec2& operator/=(float s) { return *this = *this / s; }
  /// Exact; see `Approximately`.
  bool operator==(const Vec2&) const = default;
};
// `inline` lets every source file that includes this header share one definition.
inline constexpr Vec2 Vec2::zero{0, 0}, Vec2::one{1, 1}, Vec2::up{0, 1}, Vec2::right{1, 0};

struct Vec3 {
  float x = 0, y = 0, z = 0;

  constexpr Vec3() = default;
  constexpr Vec3(float x, float y, float z) : x(x), y(y), z(z) {}
  static const Vec3 zero, one, up, down, left, right, forward, back;
  /// Stands for "no position".
  static const Vec3 infinity;

  constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
  float magnitude() const { return std::sqrt(sqrMagnitude()); }
  /// Zero for a vector too short to have a direction.
  Vec3 normalized() const;
  // Tells a real position from `infinity`; NaN fails as well.
  bool isFinite() const { return std::isfinite(x) && std::isfinite(y) && std::isfinite(z); }
  constexpr Vec2 xy() const { return {x, y}; }
  // Drops the height: the result's y holds this vector's z.
  constexpr Vec2 xz() const { return {x, z}; }
  constexpr Vec3 WithY(float height) const { return {x, height, z}; }
  // Not checked: anything but 0 and 1 is z.
  float& operator[](int axis) { return axis == 0 ? x : axis == 1 ? y : z; }
  float operator[](int axis) const { return axis == 0 ? x : axis == 1 ? y : z; }

  constexpr Vec3 operator-() const { return {-x, -y, -z}; }
  constexpr Vec3 operator+(Vec3 b) const { return {x + b.x, y + b.y, z + b.z}; }
  constexpr Vec3 operator-(Vec3 b) const { return {x - b.x, y - b.y, z - b.z}; }
  // Component by component, as for a scale: (1, 2, 3) * (2, 1, 0) is (2, 2, 0).
  constexpr Vec3 operator*(Vec3 b) const { return {x * b.x, y * b.y, z * b.z}; }
  constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
  friend constexpr Vec3 operator*(float s, Vec3 v) { return v * s; }
  Vec3& operator+=(Vec3 b) { return *this = *this + b; }
  Vec3& operator-=(Vec3 b) { return *this = *this - b; }
  Vec3& operator*=(float s) { return *this = *this * s; }
  Vec3& operator/=(float s) { return *this = *this / s; }
  /// Exact; see `Approximately`.
  bool operator==(const Vec3&) const = default;
};
inline constexpr Vec3 Vec3::zero{0, 0, 0}, Vec3::one{1, 1, 1}, Vec3::up{0, 1, 0}, Vec3::down{0, -1, 0},
    Vec3::left{-1, 0, 0}, Vec3::right{1, 0, 0}, Vec3::forward{0, 0, 1}, Vec3::back{0, 0, -1},
    Vec3::infinity{kInfinity, kInfinity, kInfinity};

struct Vec4 {
  // w starts at 0, which makes a direction: a matrix adds its position only in proportion to w, so
  // a point needs w = 1.
  float x = 0, y = 0, z = 0, w = 0;
  bool operator==(const Vec4&) const = default;
};

struct Vec2Int {
  int x = 0, y = 0;

  constexpr Vec2Int operator+(Vec2Int b) const { return {x + b.x, y + b.y}; }
  constexpr Vec2Int operator-(Vec2Int b) const { return {x - b.x, y - b.y}; }
  constexpr Vec2Int operator*(int s) const { return {x * s, y * s}; }
  bool operator==(const Vec2Int&) const = default;
};

struct Vec3Int {
  int x = 0, y = 0, z = 0;

  constexpr Vec3Int operator+(Vec3Int b) const { return {x + b.x, y + b.y, z + b.z}; }
  constexpr Vec3Int operator-(Vec3Int b) const { return {x - b.x, y - b.y, z - b.z}; }
  constexpr Vec3Int operator*(int s) const { return {x * s, y * s, z * s}; }
  bool operator==(const Vec3Int&) const = default;
};

constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
constexpr float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
// Right times up gives forward, and up times forward gives right. Swapping the arguments flips the
// sign.
constexpr Vec3 Cross(Vec3 a, Vec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
inline float Distance(Vec2 a, Vec2 b) { return (a - b).magnitude(); }
inline float Distance(Vec3 a, Vec3 b) { return (a - b).magnitude(); }
// `t` outside 0 to 1 runs past the ends: from 0 to 10, 1.5 gives 15.
constexpr Vec2 LerpUnclamped(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
constexpr Vec3 LerpUnclamped(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
constexpr Vec2 Lerp(Vec2 a, Vec2 b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }
constexpr Vec3 Lerp(Vec3 a, Vec3 b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }
/// Closer than 0.00001.
constexpr bool Approximately(Vec2 a, Vec2 b) { return (a - b).sqrMagnitude() < 1e-10f; }
// The tolerance is absolute. From 128 upwards, neighbouring floats lie further apart than it, so
// there it amounts to equality.
constexpr bool Approximately(Vec3 a, Vec3 b) { return (a - b).sqrMagnitude() < 1e-10f; }

// Component by component, so the result may be neither input: (1, 5, 0) and (3, 2, 4) give (1, 2,
// 0).
Vec3 Min(Vec3 a, Vec3 b);
Vec3 Max(Vec3 a, Vec3 b);
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDistance);
// Shorter vectors come back unchanged.
Vec3 ClampMagnitude(Vec3 vector, float maxLength);
Vec3 Project(Vec3 vector, Vec3 onto);
Vec3 ProjectOnPlane(Vec3 vector, Vec3 normal);
/// Turns `current` towards `target`, keeping its length.
Vec3 RotateTowards(Vec3 current, Vec3 target, float maxDegrees);
// `velocity` carries the motion from one call to the next: keep one per moving value and pass it
// again each time.
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime);
// `t` is not clamped; 0 gives `start` and 1 gives `end`.
Vec3 CubicBezier(Vec3 start, Vec3 control1, Vec3 control2, Vec3 end, float t);
/// In [0, 180]; 0 if either has no direction.
float Angle(Vec3 from, Vec3 to);
// Positive where `AngleAxis` with a positive angle about `axis` would turn `from` towards `to`.
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);
/// Positive counter-clockwise.
float SignedAngle(Vec2 from, Vec2 to);

/// A rotation. Euler angles apply about z, then x, then y; +90 of yaw takes +x to -z.
struct Quat {
  // The default is the identity, not all zeros.
  float x = 0, y = 0, z = 0, w = 1;

  static const Quat identity;
  static Quat Euler(Vec3 degrees);
  static Quat Euler(float x, float y, float z) { return Euler({x, y, z}); }
  // `axis` may have any length; a zero one gives the identity.
  static Quat AngleAxis(float degrees, Vec3 axis);
  /// The identity for a zero `forward`.
  static Quat LookRotation(Vec3 forward, Vec3 up = Vec3::up);
  // The shortest turn; the lengths do not matter, and a zero vector gives the identity.
  static Quat FromToRotation(Vec3 from, Vec3 to);

  /// Each in [0, 360).
  Vec3 eulerAngles() const;
  // Flipping the vector part inverts only a quaternion of unit length; normalize others first.
  constexpr Quat inverse() const { return {-x, -y, -z, w}; }
  Quat normalized() const;

  // `a * b` turns by `b` first, then by `a`.
  Quat operator*(Quat b) const;
  Vec3 operator*(Vec3 v) const;
  // Exact, so a quaternion and its negative differ although they are the same rotation; `Angle`
  // sees them as equal.
  bool operator==(const Quat&) const = default;
};
inline constexpr Quat Quat::identity{};

float Angle(Quat a, Quat b);
// Turns at an even speed, with `t` held to 0 to 1.
Quat Slerp(Quat a, Quat b, float t);
// Blends the components and normalizes, so it follows the same path as `Slerp` but at an uneven
// speed.
Quat Lerp(Quat a, Quat b, float t);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);

/// Column-major, as OpenGL takes it.
struct Mat4 {
  // Element (row, column) is at `column * 4 + row`; the position is at 12 to 14. The default is
  // the identity.
  float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

  static Mat4 TRS(Vec3 position, Quat rotation, Vec3 scale);
  /// Projections for a view that looks along +z.
  static Mat4 Perspective(float verticalDegrees, float aspect, float near, float far);
  static Mat4 Ortho(float left, float right, float bottom, float top, float near, float far);

  // Leaves out the fourth element, which is 0 or 1 in an affine matrix.
  Vec3 column(int index) const { return {m[index * 4], m[index * 4 + 1], m[index * 4 + 2]}; }
  Vec3 position() const { return column(3); }
  Quat rotation() const;
  // Lengths of the columns, never negative for y and z; a mirrored matrix shows it in the sign of
  // x.
  Vec3 scale() const;
  /// All zero if there is none.
  Mat4 inverse() const;

  /// For affine matrices; use `*` with a `Vec4` to project.
  Vec3 MultiplyPoint(Vec3 point) const { return MultiplyVector(point) + position(); }
  // Leaves the position out, so it suits directions and offsets.
  Vec3 MultiplyVector(Vec3 v) const { return column(0) * v.x + column(1) * v.y + column(2) * v.z; }
  Mat4 operator*(const Mat4& b) const;
  /// `Mat4{} * b` and `*this * Mat4{}`, the same to the bit (each sign of zero and each NaN), without the product
  /// where every element is finite.
  static Mat4 IdentityTimes(const Mat4& b);
  Mat4 TimesIdentity() const;
  // Keeps w undivided, so the caller can still clip or divide.
  Vec4 operator*(Vec4 v) const;
  // Compares floats, not bits: +0 equals -0, and a matrix with a NaN does not equal itself.
  bool operator==(const Mat4&) const = default;
};

}  // namespace tide

template <>
struct std::hash<tide::Vec2Int> {
  // Converting before multiplying makes negative and large values wrap around, where `int` would
  // overflow. Order counts: (1, 2) gives 65601 and (2, 1) gives 131199.
  size_t operator()(tide::Vec2Int v) const { return static_cast<size_t>(v.x) * 65599 + static_cast<size_t>(v.y); }
};

template <>
struct std::hash<tide::Vec3Int> {
  size_t operator()(tide::Vec3Int v) const {
    // Continues the same scheme with z, so equal vectors hash alike, as `operator==` requires.
    return std::hash<tide::Vec2Int>()({v.x, v.y}) * 65599 + static_cast<size_t>(v.z);
  }
};
