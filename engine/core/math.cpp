/*
 * Vector and quaternion operations plus scalar helpers for angles and stepping. Public angles are
 * in degrees and turn into radians only around the trigonometric calls. Rotations are expected to
 * be unit quaternions, so the functions that build or blend them mostly end in Normalized.
 * Near-zero lengths and nearly equal or opposite directions are handled before any division that
 * would break on them.
 */
#include "engine/core/math.h"

#include <algorithm>

namespace sc {

Vec2 Vec2::Normalized() const {
  float len = Length();
  if (len < kNormaliseEpsilon) return {};
  return *this / len;
}

// Too short a vector gives the zero vector, which LookRotation tests for.
Vec3 Vec3::Normalized() const {
  float len = Length();
  if (len < kNormaliseEpsilon) return {};
  return *this / len;
}

float Angle(Vec3 from, Vec3 to) {
  float denom = std::sqrt(from.LengthSquared() * to.LengthSquared());
  if (denom < 1e-15f) return 0.0f;
  // Rounding can push the cosine slightly past 1, where acos returns NaN.
  float c = Clamp(Dot(from, to) / denom, -1.0f, 1.0f);
  return std::acos(c) * kRad2Deg;
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDelta) {
  Vec3 d = target - current;
  float len = d.Length();
  // The first test prevents overshooting; the second avoids dividing by zero when maxDelta is
  // negative and the points coincide.
  if (len <= maxDelta || len == 0.0f) return target;
  return current + d / len * maxDelta;
}

Vec3 ProjectOnPlane(Vec3 v, Vec3 normal) {
  float sq = normal.LengthSquared();
  if (sq < 1e-12f) return v;
  // Dividing by the squared length lets the normal have any length.
  return v - normal * (Dot(v, normal) / sq);
}

Quat Quat::Euler(float xDeg, float yDeg, float zDeg) {
  Quat qx = AngleAxis(xDeg, Vec3::Right());
  Quat qy = AngleAxis(yDeg, Vec3::Up());
  Quat qz = AngleAxis(zDeg, Vec3::Forward());
  // The rightmost factor acts first: z, then x, then y. EulerAngles inverts exactly this order.
  return qy * qx * qz;
}

Quat Quat::AngleAxis(float deg, Vec3 axis) {
  Vec3 n = axis.Normalized();
  float half = deg * kDeg2Rad * 0.5f;
  float s = std::sin(half);
  return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

namespace {

Quat FromBasis(Vec3 right, Vec3 up, Vec3 fwd) {
  // Columns of the rotation matrix are right, up, forward.
  float m00 = right.x, m01 = up.x, m02 = fwd.x;
  float m10 = right.y, m11 = up.y, m12 = fwd.y;
  float m20 = right.z, m21 = up.z, m22 = fwd.z;
  float trace = m00 + m11 + m22;
  Quat q;
  // Each branch divides by a component that is not near zero. Identity has trace 3, so s is 4 and
  // w is 1; a half turn about up has trace -1 and takes the m11 branch, giving y = 1.
  if (trace > 0) {
    float s = std::sqrt(trace + 1.0f) * 2;
    q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
  } else if (m00 > m11 && m00 > m22) {
    float s = std::sqrt(1.0f + m00 - m11 - m22) * 2;
    q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
  } else if (m11 > m22) {
    float s = std::sqrt(1.0f + m11 - m00 - m22) * 2;
    q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
  } else {
    float s = std::sqrt(1.0f + m22 - m00 - m11) * 2;
    q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
  }
  return q.Normalized();
}

}  // namespace

Quat Quat::LookRotation(Vec3 forward, Vec3 up) {
  Vec3 f = forward.Normalized();
  if (f.LengthSquared() == 0.0f) return Identity();
  Vec3 r = Cross(up, f).Normalized();
  if (r.LengthSquared() == 0.0f) {
    // Forward parallel to up: pick any perpendicular right.
    r = Cross(std::fabs(f.y) < 0.9f ? Vec3::Up() : Vec3::Forward(), f).Normalized();
  }
  // Forward and right are perpendicular unit vectors here, so up needs no normalising.
  Vec3 u = Cross(f, r);
  return FromBasis(r, u, f);
}

Quat Quat::FromToRotation(Vec3 from, Vec3 to) {
  Vec3 a = from.Normalized(), b = to.Normalized();
  float d = Dot(a, b);
  if (d > 0.999999f) return Identity();
  // Opposite directions have no usable cross product, so this makes a half turn about a
  // perpendicular axis, switching to up when the vector lies along right.
  if (d < -0.999999f) {
    Vec3 axis = Cross(Vec3::Right(), a);
    if (axis.LengthSquared() < 1e-6f) axis = Cross(Vec3::Up(), a);
    return AngleAxis(180.0f, axis);
  }
  Vec3 c = Cross(a, b);
  // Normalising this halves the angle without trigonometry: at 90 degrees both the cross length
  // and w are 1, giving the sine and cosine of 45.
  return Quat{c.x, c.y, c.z, 1.0f + d}.Normalized();
}

namespace {
float Wrap360(float deg) {
  float r = std::fmod(deg, 360.0f);
  if (r < 0) r += 360.0f;
  // A tiny negative angle plus 360 can round to exactly 360.
  if (r >= 360.0f) r -= 360.0f;
  return r;
}
}  // namespace

Vec3 Quat::EulerAngles() const {
  // Inverse of qy * qx * qz.
  float sinX = 2.0f * (w * x - y * z);
  sinX = Clamp(sinX, -1.0f, 1.0f);
  float ex, ey, ez;
  // With x at 90 degrees either way, y and z turn about the same axis, so the whole turn is given
  // to y and z is set to 0.
  if (std::fabs(sinX) > 0.99999f) {
    ex = std::copysign(90.0f, sinX);
    ey = std::atan2(2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z)) * kRad2Deg;
    ey = -ey;
    ez = 0;
  } else {
    ex = std::asin(sinX) * kRad2Deg;
    ey = std::atan2(2.0f * (w * y + x * z), 1.0f - 2.0f * (x * x + y * y)) * kRad2Deg;
    ez = std::atan2(2.0f * (w * z + x * y), 1.0f - 2.0f * (x * x + z * z)) * kRad2Deg;
  }
  return {Wrap360(ex), Wrap360(ey), Wrap360(ez)};
}

Quat Quat::Normalized() const {
  float len = std::sqrt(x * x + y * y + z * z + w * w);
  if (len < 1e-12f) return Identity();
  return {x / len, y / len, z / len, w / len};
}

Quat operator*(Quat a, Quat b) {
  return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
          a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
          a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x,
          a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

// Expands q * v * conjugate(q) into two cross products; it holds only for a unit q.
Vec3 operator*(Quat q, Vec3 v) {
  Vec3 u{q.x, q.y, q.z};
  Vec3 t = Cross(u, v) * 2.0f;
  return v + t * q.w + Cross(u, t);
}

float Dot(Quat a, Quat b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }

float Angle(Quat a, Quat b) {
  // q and -q are the same rotation, hence the absolute value. Angles under about 0.16 degrees come
  // back as exactly 0, and RotateTowards then jumps to its target.
  float d = std::min(std::fabs(Dot(a, b)), 1.0f);
  return d > 0.999999f ? 0.0f : std::acos(d) * 2.0f * kRad2Deg;
}

Quat Slerp(Quat a, Quat b, float t) {
  t = Clamp01(t);
  float d = Dot(a, b);
  // Negating one end keeps the rotation but takes the shorter way round.
  if (d < 0) {
    b = {-b.x, -b.y, -b.z, -b.w};
    d = -d;
  }
  // The sine of a tiny angle is too close to zero to divide by, and a normalised Lerp is nearly
  // the same there.
  if (d > 0.9995f) return Lerp(a, b, t);
  float theta = std::acos(d);
  float s = std::sin(theta);
  float wa = std::sin((1 - t) * theta) / s, wb = std::sin(t * theta) / s;
  return Quat{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb}
      .Normalized();
}

Quat Lerp(Quat a, Quat b, float t) {
  t = Clamp01(t);
  if (Dot(a, b) < 0) b = {-b.x, -b.y, -b.z, -b.w};
  return Quat{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
              a.w + (b.w - a.w) * t}
      .Normalized();
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
  float angle = Angle(from, to);
  if (angle == 0.0f) return to;
  // With 90 degrees to go and a limit of 30, t is one third.
  return Slerp(from, to, std::min(1.0f, maxDegrees / angle));
}

float MoveTowards(float current, float target, float maxDelta) {
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + std::copysign(maxDelta, target - current);
}

// nearbyint follows the current rounding mode; the default sends ties to even, so 2.5 gives 2 and
// 3.5 gives 4.
float RoundHalfEven(float v) { return std::nearbyint(v); }

int RoundToIntHalfEven(float v) { return static_cast<int>(std::nearbyint(v)); }

float Repeat(float t, float length) {
  // floor makes negatives wrap upwards: -30 with length 360 gives 330. The clamp catches rounding
  // at the ends.
  return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float PingPong(float t, float length) {
  t = Repeat(t, length * 2.0f);
  // 5 with length 3 wraps within 6 to 5, then folds back to 1.
  return length - std::fabs(t - length);
}

float DeltaAngle(float current, float target) {
  float d = Repeat(target - current, 360.0f);
  // Picks the shorter way: from 10 to 350 wraps to 340 and becomes -20.
  if (d > 180.0f) d -= 360.0f;
  return d;
}

}  // namespace sc
