// 4×4 matrices for the 3D view. Column-major (OpenGL's layout): m[col * 4 + row].
// World axes are the engine's: +x right, +y up, +z forward (left-handed). Camera space
// keeps that orientation (+z into the screen), and Perspective maps it to clip space.
#pragma once

#include "engine/core/math.h"

namespace sc::app {

struct Mat4 {
  float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

  static Mat4 Identity() { return {}; }
  // Translation × rotation × scale: what a transform does to a local point.
  static Mat4 Trs(Vec3 position, Quat rotation, Vec3 scale);
  // World to camera space for a camera at `eye` with orientation `rotation`.
  static Mat4 View(Vec3 eye, Quat rotation);
  // Camera space to clip space. `fovYDeg` is the vertical field of view in degrees,
  // `aspect` width / height, `zNear` and `zFar` positive distances in metres.
  static Mat4 Perspective(float fovYDeg, float aspect, float zNear, float zFar);

  float& At(int row, int col) { return m[col * 4 + row]; }
  float At(int row, int col) const { return m[col * 4 + row]; }
  // Applies the full matrix with the perspective divide.
  Vec3 TransformPoint(Vec3 p) const;
};

Mat4 operator*(const Mat4& a, const Mat4& b);

// The 3×3 matrix that carries normals of a Trs(…, rotation, scale) model: rotation times
// the inverse scale (a zero scale axis gives a zero column). Column-major, 9 floats.
void NormalMatrix(Quat rotation, Vec3 scale, float out[9]);

// Where a world point lands on screen: x, y in 0..1 from the bottom left, z the camera
// depth in metres (negative behind the camera).
Vec3 WorldToViewport(const Mat4& view, const Mat4& projection, Vec3 world);

}  // namespace sc::app
