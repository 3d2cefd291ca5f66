/*
 * Builds the matrices of the 3D view and applies them to points. Trs and View overwrite the top
 * three rows of the default identity and rely on its bottom row staying 0, 0, 0, 1; Perspective
 * changes that row so that w becomes the camera depth. WorldToViewport passes a point through the
 * view and then the projection, with TransformPoint dividing by w each time.
 */
#include "app/window/view_math.h"

#include <cmath>

namespace sc::app {
namespace {

void SetColumn(Mat4& out, int col, Vec3 v) {
  out.At(0, col) = v.x;
  out.At(1, col) = v.y;
  out.At(2, col) = v.z;
}

float SafeInverse(float s) { return std::fabs(s) > 1e-12f ? 1.0f / s : 0.0f; }

}  // namespace

Mat4 Mat4::Trs(Vec3 position, Quat rotation, Vec3 scale) {
  Mat4 out;
  SetColumn(out, 0, (rotation * Vec3::Right()) * scale.x);
  SetColumn(out, 1, (rotation * Vec3::Up()) * scale.y);
  SetColumn(out, 2, (rotation * Vec3::Forward()) * scale.z);
  SetColumn(out, 3, position);
  return out;
}

Mat4 Mat4::View(Vec3 eye, Quat rotation) {
  Vec3 right = rotation * Vec3::Right();
  Vec3 up = rotation * Vec3::Up();
  Vec3 forward = rotation * Vec3::Forward();
  Mat4 out;
  // The camera's axes go in as rows, which undoes a unit rotation, and the last column moves the
  // eye to the origin. An unrotated eye at z = 5 puts -5 in the forward row, so a point at z = 8
  // gets depth 3.
  const Vec3 rows[3] = {right, up, forward};
  for (int r = 0; r < 3; ++r) {
    out.At(r, 0) = rows[r].x;
    out.At(r, 1) = rows[r].y;
    out.At(r, 2) = rows[r].z;
    out.At(r, 3) = -Dot(rows[r], eye);
  }
  return out;
}

Mat4 Mat4::Perspective(float fovYDeg, float aspect, float zNear, float zFar) {
  float f = 1.0f / std::tan(fovYDeg * kDeg2Rad * 0.5f);
  Mat4 out;
  out.At(0, 0) = f / (aspect > 0 ? aspect : 1.0f);
  out.At(1, 1) = f;
  // These two terms send zNear to -1 and zFar to 1 after the divide. With 1 and 3 they are 2 and
  // -3: depth 1 gives (2 - 3) / 1 = -1, depth 3 gives (6 - 3) / 3 = 1.
  out.At(2, 2) = (zFar + zNear) / (zFar - zNear);
  out.At(2, 3) = -2.0f * zFar * zNear / (zFar - zNear);
  out.At(3, 2) = 1.0f;
  // Clears the identity's 1; otherwise w would be the depth plus one.
  out.At(3, 3) = 0.0f;
  return out;
}

Vec3 Mat4::TransformPoint(Vec3 p) const {
  float v[4];
  for (int r = 0; r < 4; ++r) v[r] = At(r, 0) * p.x + At(r, 1) * p.y + At(r, 2) * p.z + At(r, 3);
  // A point in the camera's own plane has w near 0; it is left undivided rather than sent to
  // infinity.
  float w = std::fabs(v[3]) > 1e-12f ? v[3] : 1.0f;
  return {v[0] / w, v[1] / w, v[2] / w};
}

Mat4 operator*(const Mat4& a, const Mat4& b) {
  Mat4 out;
  for (int c = 0; c < 4; ++c) {
    for (int r = 0; r < 4; ++r) {
      float sum = 0;
      for (int k = 0; k < 4; ++k) sum += a.At(r, k) * b.At(k, c);
      out.At(r, c) = sum;
    }
  }
  return out;
}

void NormalMatrix(Quat rotation, Vec3 scale, float out[9]) {
  const Vec3 cols[3] = {(rotation * Vec3::Right()) * SafeInverse(scale.x),
                        (rotation * Vec3::Up()) * SafeInverse(scale.y),
                        (rotation * Vec3::Forward()) * SafeInverse(scale.z)};
  for (int c = 0; c < 3; ++c) {
    out[c * 3 + 0] = cols[c].x;
    out[c * 3 + 1] = cols[c].y;
    out[c * 3 + 2] = cols[c].z;
  }
}

Vec3 WorldToViewport(const Mat4& view, const Mat4& projection, Vec3 world) {
  // Depth is taken here, before the projection bends z. Behind the camera w is negative and
  // mirrors x and y, so they mean a screen position only when z is positive.
  Vec3 eye = view.TransformPoint(world);
  Vec3 ndc = projection.TransformPoint(eye);
  return {ndc.x * 0.5f + 0.5f, ndc.y * 0.5f + 0.5f, eye.z};
}

}  // namespace sc::app
