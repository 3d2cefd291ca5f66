// What one frame of the 3D view draws: the camera, one directional light, solid shapes
// and coloured lines. Filled from the World by CollectScene (scene_collect.h), drawn by
// GlRenderer. The vectors keep their capacity from frame to frame.
#pragma once

#include <vector>

#include "app/window/shapes.h"
#include "app/window/view_math.h"
#include "engine/core/math.h"

namespace sc::app {

struct ViewCamera {
  Vec3 position{0, 20, -30};
  Quat rotation = Quat::LookRotation(Vec3{0, -20, 30});
  float fovY = 60;     // degrees, vertical
  float zNear = 0.3f;  // metres
  float zFar = 1000;   // metres
  bool orthographic = false;
  float orthoSize = 5;  // half the view's height in metres, when orthographic
  Color background{0.19f, 0.30f, 0.47f, 1};
  // Normalised viewport rectangle (x, y from the bottom left, w, h), 0..1.
  float rect[4] = {0, 0, 1, 1};
};

struct ViewLight {
  Vec3 direction = Vec3{0.3f, -1, 0.5f}.Normalized();  // the way the light travels
  Color color{1, 0.96f, 0.9f, 1};
  float intensity = 1;
  Color ambient{0.35f, 0.37f, 0.42f, 1};
};

struct DrawItem {
  ShapeKind shape = ShapeKind::Cube;
  Mat4 model;
  float normal[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  Color color;
};

struct LineVertex {
  Vec3 position;
  Color color;
};

struct DrawList {
  ViewCamera camera;
  ViewLight light;
  std::vector<DrawItem> items;
  std::vector<LineVertex> lines;  // pairs: each two vertices make one segment
  bool grid = false;              // the ground grid, a debug aid

  void Clear();
  void AddShape(ShapeKind shape, Vec3 position, Quat rotation, Vec3 size, Color color);
  void AddLine(Vec3 from, Vec3 to, Color color);
  // A capsule along the rotation's up axis: `height` is the full length, caps included.
  void AddCapsule(Vec3 centre, Quat rotation, float radius, float height, Color color);
  Mat4 ViewMatrix() const { return Mat4::View(camera.position, camera.rotation); }
  Mat4 ProjectionMatrix(float aspect) const;
};

}  // namespace sc::app
