/*
 * Carries out the longer vector, rotation and matrix operations. Most are written out by hand; glm
 * does the spherical blend, the projections, the matrix inverse and the change between matrix and
 * quaternion, with `ToGlm` and `FromGlm` converting at the border. `AngleAxis` is the base on
 * which `Euler`, `FromToRotation` and the turning of vectors are built. Inputs without a direction
 * mostly end in a zero vector or the identity instead of a division by zero. The identity products
 * at the end work on the bits of the floats.
 */
#include "engine/base/vector.h"

#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtc/type_ptr.hpp>

namespace tide {
namespace {

// Vectors and quaternions no longer than this are treated as having no direction.
constexpr float kTiny = 1e-5f;

glm::vec3 ToGlm(Vec3 v) { return {v.x, v.y, v.z}; }
// The glm constructor takes w first, while `Quat` keeps it last; mixing the orders compiles but
// gives another rotation.
glm::quat ToGlm(Quat q) { return {q.w, q.x, q.y, q.z}; }
Quat FromGlm(glm::quat q) { return {q.x, q.y, q.z, q.w}; }

Mat4 FromGlm(const glm::mat4& matrix) {
  Mat4 result;
  std::memcpy(result.m, glm::value_ptr(matrix), sizeof(result.m));
  return result;
}

float Dot(Quat a, Quat b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }

// Within about 8 degrees of the vertical, the product with `up` would shrink towards zero, so
// `right` takes its place.
Vec3 AnyPerpendicular(Vec3 v) {
  return Cross(v, std::fabs(v.normalized().y) < 0.99f ? Vec3::up : Vec3::right).normalized();
}

/// An axis about which `from` turns into `to`; opposite directions on the ground turn about the vertical.
Vec3 TurningAxis(Vec3 from, Vec3 to) {
  // Parallel and opposite directions both give a zero product here. For `from` = forward, the
  // perpendicular is (-1, 0, 0), and its product with forward is (0, 1, 0), the vertical.
  const Vec3 axis = Cross(from.normalized(), to.normalized()).normalized();
  return axis == Vec3::zero ? Cross(AnyPerpendicular(from), from).normalized() : axis;
}

float WrapDegrees(double radians) {
  const auto degrees = static_cast<float>(radians * (180 / M_PI));
  // Adding +0 turns -0 into +0.
  if (degrees >= 0) return degrees + 0.0f;
  // A tiny negative angle is rounding noise and reads as 0, not as 359.9999; -90 becomes 270.
  return degrees > -1e-4f ? 0 : degrees + 360;
}

}  // namespace

Vec2 Vec2::normalized() const {
  const float length = magnitude();
  return length > kTiny ? *this / length : zero;
}

Vec3 Vec3::normalized() const {
  const float length = magnitude();
  return length > kTiny ? *this / length : zero;
}

Vec3 Min(Vec3 a, Vec3 b) { return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)}; }

Vec3 Max(Vec3 a, Vec3 b) { return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)}; }

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDistance) {
  const float distance = Distance(current, target);
  // The test for 0 guards the division when `maxDistance` is negative, which moves away from the
  // target. On arrival the target itself is returned, so an exact comparison with it holds.
  return distance == 0 || distance <= maxDistance ? target : current + (target - current) / distance * maxDistance;
}

Vec3 ClampMagnitude(Vec3 vector, float maxLength) {
  return vector.sqrMagnitude() > maxLength * maxLength ? vector.normalized() * maxLength : vector;
}

Vec3 Project(Vec3 vector, Vec3 onto) {
  // This is the squared length, so one division also makes up for an `onto` that is not of unit
  // length: (3, 4, 0) onto (2, 0, 0) is 6 / 4 times it, (3, 0, 0).
  const float length = onto.sqrMagnitude();
  return length > 0 ? onto * (Dot(vector, onto) / length) : Vec3::zero;
}

// A zero normal leaves the vector as it is, because its projection is zero.
Vec3 ProjectOnPlane(Vec3 vector, Vec3 normal) { return vector - Project(vector, normal); }

Vec3 RotateTowards(Vec3 current, Vec3 target, float maxDegrees) {
  if (target.normalized() == Vec3::zero) return current;
  // Within reach, the result takes the target's direction outright, so the turn never overshoots.
  if (Angle(current, target) <= maxDegrees) return target.normalized() * current.magnitude();
  return Quat::AngleAxis(maxDegrees, TurningAxis(current, target)) * current;
}

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime) {
  for (int axis = 0; axis < 3; ++axis) {
    // Each axis is eased on its own, with its own component of `velocity`.
    current[axis] = SmoothDamp(current[axis], target[axis], velocity[axis], smoothTime, deltaTime);
  }
  return current;
}

Vec3 CubicBezier(Vec3 start, Vec3 control1, Vec3 control2, Vec3 end, float t) {
  const float u = 1 - t;
  // The weights add up to 1; at t = 0.5 they are 1/8, 3/8, 3/8 and 1/8.
  return start * (u * u * u) + control1 * (3 * u * u * t) + control2 * (3 * u * t * t) + end * (t * t * t);
}

float Angle(Vec3 from, Vec3 to) {
  if (from.sqrMagnitude() * to.sqrMagnitude() < 1e-30f) return 0;
  // Both arguments grow with the product of the lengths, so neither vector needs unit length.
  // Unlike an arc cosine, this stays accurate near 0 and 180.
  return std::atan2(Cross(from, to).magnitude(), Dot(from, to)) * kRadToDeg;
}

// From right to up, the cross product is forward, so the angle about forward is +90.
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) { return Angle(from, to) * Sign(Dot(axis, Cross(from, to))); }

float SignedAngle(Vec2 from, Vec2 to) { return SignedAngle({from.x, from.y, 0}, {to.x, to.y, 0}, Vec3::forward); }

Quat Quat::Euler(Vec3 degrees) {
  // The rightmost factor acts first. `eulerAngles` undoes exactly this order, so the two must
  // change together.
  return AngleAxis(degrees.y, Vec3::up) * AngleAxis(degrees.x, Vec3::right) * AngleAxis(degrees.z, Vec3::forward);
}

Quat Quat::AngleAxis(float degrees, Vec3 axis) {
  axis = axis.normalized();
  // A zero axis would leave only the cosine, which is no unit quaternion.
  if (degrees == 0 || axis == Vec3::zero) return identity;
  // A quaternion holds half the angle: 90 degrees about `up` is (0, 0.7071, 0, 0.7071).
  const float half = degrees * kDegToRad / 2;
  axis *= std::sin(half);
  return {axis.x, axis.y, axis.z, std::cos(half)};
}

Quat Quat::LookRotation(Vec3 forward, Vec3 up) {
  forward = forward.normalized();
  // An infinite vector turns into NaN when normalized, which the second test catches.
  if (forward == Vec3::zero || !forward.isFinite()) return identity;
  const Vec3 right = Cross(up.normalized(), forward).normalized();
  // With `forward` along `up` there is no sideways direction, so the shortest turn from +z is
  // used.
  if (right == Vec3::zero) return FromToRotation(Vec3::forward, forward);
  // The up column is worked out anew from the other two, so the basis stays square even when `up`
  // leans towards `forward`.
  return FromGlm(glm::quat_cast(glm::mat3(ToGlm(right), ToGlm(Cross(forward, right)), ToGlm(forward))));
}

Quat Quat::FromToRotation(Vec3 from, Vec3 to) { return AngleAxis(Angle(from, to), TurningAxis(from, to)); }

Vec3 Quat::eulerAngles() const {
  // Normalizing first lets a quaternion that has drifted from unit length still give proper
  // angles.
  const glm::dmat3 basis = glm::mat3_cast(glm::normalize(glm::dquat(w, x, y, z)));
  // `basis[2]` is where +z ends up, and `level` is its horizontal length. A pitch of 30 takes it
  // to (0, -0.5, 0.866), so the height is negated below.
  const double level = std::hypot(basis[2].x, basis[2].z);
  const float pitch = WrapDegrees(std::atan2(-basis[2].y, level));
  // Looking straight up or down, yaw and roll are one turn; it is reported as yaw.
  if (level < 1e-5) return {pitch, WrapDegrees(std::atan2(-basis[0].z, basis[0].x)), 0};
  return {pitch, WrapDegrees(std::atan2(basis[2].x, basis[2].z)), WrapDegrees(std::atan2(basis[0].y, basis[1].y))};
}

Quat Quat::normalized() const {
  const float length = std::sqrt(Dot(*this, *this));
  return length > kTiny ? Quat{x / length, y / length, z / length, w / length} : identity;
}

Quat Quat::operator*(Quat b) const {
  return {w * b.x + x * b.w + y * b.z - z * b.y, w * b.y + y * b.w + z * b.x - x * b.z,
          w * b.z + z * b.w + x * b.y - y * b.x, w * b.w - x * b.x - y * b.y - z * b.z};
}

Vec3 Quat::operator*(Vec3 v) const {
  const Vec3 axis{x, y, z};
  const Vec3 twice = Cross(axis, v) * 2;
  // Shortcut for the product with the quaternion on one side and its inverse on the other; it
  // holds for unit length only. For 90 degrees about `up` and v = (1, 0, 0), the terms are (1, 0,
  // 0), (0, 0, -1) and (-1, 0, 0), which add up to (0, 0, -1).
  return v + twice * w + Cross(axis, twice);
}

float Angle(Quat a, Quat b) {
  const Quat turn = a.inverse() * b;
  // A quaternion and its negative are the same rotation; the absolute value picks the shorter
  // turn, so the result is at most 180.
  return 2 * std::atan2(Vec3(turn.x, turn.y, turn.z).magnitude(), std::fabs(turn.w)) * kRadToDeg;
}

Quat Slerp(Quat a, Quat b, float t) { return FromGlm(glm::slerp(ToGlm(a), ToGlm(b), Clamp01(t))).normalized(); }

Quat Lerp(Quat a, Quat b, float t) {
  // Flipping `b` to the side of `a` keeps the blend on the shorter way round.
  const float side = Sign(Dot(a, b));
  return Quat{Lerp(a.x, b.x * side, t), Lerp(a.y, b.y * side, t), Lerp(a.z, b.z * side, t), Lerp(a.w, b.w * side, t)}
      .normalized();
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
  const float angle = Angle(from, to);
  // Rotations 90 degrees apart with a limit of 30 blend at 1/3. The test for 0 guards that
  // division.
  return angle <= maxDegrees || angle == 0 ? to : Slerp(from, to, maxDegrees / angle);
}

Mat4 Mat4::TRS(Vec3 p, Quat q, Vec3 s) {
  const float xx = 2 * q.x * q.x, yy = 2 * q.y * q.y, zz = 2 * q.z * q.z;
  const float xy = 2 * q.x * q.y, xz = 2 * q.x * q.z, yz = 2 * q.y * q.z;
  const float wx = 2 * q.w * q.x, wy = 2 * q.w * q.y, wz = 2 * q.w * q.z;
  // Each row of this list is a column of the matrix: a turned axis times its scale, then the
  // position. Points are thus scaled, turned and moved, in that order; `q` must have unit length.
  return {{(1 - yy - zz) * s.x, (xy + wz) * s.x, (xz - wy) * s.x, 0,  //
           (xy - wz) * s.y, (1 - xx - zz) * s.y, (yz + wx) * s.y, 0,  //
           (xz + wy) * s.z, (yz - wx) * s.z, (1 - xx - yy) * s.z, 0,  //
           p.x, p.y, p.z, 1}};
}

Mat4 Mat4::Perspective(float verticalDegrees, float aspect, float near, float far) {
  // The suffix means left-handed, with depth from -1 to 1 as OpenGL clips it.
  return FromGlm(glm::perspectiveLH_NO(verticalDegrees * kDegToRad, aspect, near, far));
}

Mat4 Mat4::Ortho(float left, float right, float bottom, float top, float near, float far) {
  return FromGlm(glm::orthoLH_NO(left, right, bottom, top, near, far));
}

// `LookRotation` normalizes the columns, so a positive scale drops out.
Quat Mat4::rotation() const { return Quat::LookRotation(column(2), column(1)); }

Vec3 Mat4::scale() const {
  // A matrix does not tell which axis was mirrored, so the sign goes to x: a scale of (1, -1, 1)
  // reads back as (-1, 1, 1).
  const float mirror = Sign(tide::Dot(Cross(column(0), column(1)), column(2)));
  return {column(0).magnitude() * mirror, column(1).magnitude(), column(2).magnitude()};
}

Mat4 Mat4::inverse() const {
  const glm::mat4 matrix = glm::make_mat4(m);
  return FromGlm(glm::determinant(matrix) == 0 ? glm::mat4(0) : glm::inverse(matrix));
}

Mat4 Mat4::operator*(const Mat4& b) const {
  Mat4 result;
  for (int column = 0; column < 16; column += 4) {
    for (int row = 0; row < 4; ++row) {
      // Row of this matrix times column of `b`, so `b` acts first on a vector.
      result.m[column + row] = m[row] * b.m[column] + m[4 + row] * b.m[column + 1] + m[8 + row] * b.m[column + 2] +
                               m[12 + row] * b.m[column + 3];
    }
  }
  return result;
}

namespace {

constexpr uint32_t kSignBit = 0x80000000u;

/// Whether no element is infinite or NaN.
bool AllFinite(const uint32_t (&bits)[16]) {
  uint32_t notFinite = 0;
  // An exponent with all bits set marks both infinity and NaN.
  for (const uint32_t element : bits) notFinite |= static_cast<uint32_t>((element & 0x7f800000u) == 0x7f800000u);
  return notFinite == 0;
}

/// Makes a zero +0 unless the sign bit is set in `allSigned`, without a branch.
void ClearSignOfZero(uint32_t& element, uint32_t allSigned) {
  // The shift drops the sign, so +0 and -0 both match, and subtracting 1 from 0 gives a mask of
  // all ones.
  const uint32_t isZero = 0u - static_cast<uint32_t>((element << 1) == 0);
  element &= ~(isZero & ~allSigned & kSignBit);
}

}  // namespace

// Each element of a product with the identity is a sum of four finite terms: the element itself, times one, and
// three zeros, each with the sign of the element it multiplied. A non-zero element comes out unchanged; a sum of
// zeros is -0 only if every term is, that is if all four elements it was summed with (its own included) have their
// sign set: those of its column when the identity stands on the left, of its row when it stands on the right.
// An infinity or a NaN times zero is NaN, so a matrix that has one takes the product.
Mat4 Mat4::IdentityTimes(const Mat4& b) {
  uint32_t bits[16];
  std::memcpy(bits, b.m, sizeof(bits));
  if (!AllFinite(bits)) return Mat4{} * b;
  // The last row of a placement's matrix, +0, +0, +0 and 1, leaves no column with all four signs: each zero is +0.
  if (bits[3] == 0 && bits[7] == 0 && bits[11] == 0 && bits[15] == 0x3f800000u) {
    Mat4 result;
    // Adding +0 changes -0 to +0 and leaves other finite values alone.
    for (int i = 0; i < 16; ++i) result.m[i] = b.m[i] + 0.0f;
    return result;
  }
  for (int column = 0; column < 16; column += 4) {
    // Only the top bit of this matters; `ClearSignOfZero` masks off the rest.
    const uint32_t allSigned = bits[column] & bits[column + 1] & bits[column + 2] & bits[column + 3];
    for (int row = 0; row < 4; ++row) ClearSignOfZero(bits[column + row], allSigned);
  }
  Mat4 result;
  std::memcpy(result.m, bits, sizeof(bits));
  return result;
}

Mat4 Mat4::TimesIdentity() const {
  uint32_t bits[16];
  std::memcpy(bits, m, sizeof(bits));
  if (!AllFinite(bits)) return *this * Mat4{};
  uint32_t allSigned[4];
  // All rows are gathered before anything is cleared, because the loop below goes by columns and
  // would change signs that later columns still depend on. A row of -0, +0, -2, -0 ends as +0, +0,
  // -2, +0.
  for (int row = 0; row < 4; ++row) allSigned[row] = bits[row] & bits[4 + row] & bits[8 + row] & bits[12 + row];
  for (int column = 0; column < 16; column += 4) {
    for (int row = 0; row < 4; ++row) ClearSignOfZero(bits[column + row], allSigned[row]);
  }
  Mat4 result;
  std::memcpy(result.m, bits, sizeof(bits));
  return result;
}

Vec4 Mat4::operator*(Vec4 v) const {
  // Element `i` of each column makes up row `i`. The result is not divided by w; a projection
  // needs that from the caller.
  const auto row = [&](int i) { return m[i] * v.x + m[4 + i] * v.y + m[8 + i] * v.z + m[12 + i] * v.w; };
  return {row(0), row(1), row(2), row(3)};
}

}  // namespace tide
