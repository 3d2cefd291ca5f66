/*
 * Builds the contents of one frame's draw list and the projection its camera asks for. Solid
 * shapes become items with a model matrix and a normal matrix, lines become vertex pairs, and a
 * capsule is assembled from simpler shapes.
 */
#include "app/window/draw_list.h"

#include <algorithm>

namespace sc::app {

// Resets the camera and light to their defaults, so nothing set for the last frame carries over.
// `grid` keeps its value.
void DrawList::Clear() {
  camera = ViewCamera{};
  light = ViewLight{};
  items.clear();
  lines.clear();
  shadows = true;
}

void DrawList::AddShape(ShapeKind shape, Vec3 position, Quat rotation, Vec3 size, Color color) {
  DrawItem& item = items.emplace_back();
  item.shape = shape;
  item.model = Mat4::Trs(position, rotation, size);
  NormalMatrix(rotation, size, item.normal);
  item.color = color;
  item.size = size;
}

void DrawList::AddLine(Vec3 from, Vec3 to, Color color) {
  lines.push_back({from, color});
  lines.push_back({to, color});
}

void DrawList::AddCapsule(Vec3 centre, Quat rotation, float radius, float height, Color color) {
  float r = std::max(radius, 0.0f);
  // Radius 0.5 and height 2 leave a cylinder of 1, with caps centred 0.5 above and below the
  // middle. When the height is under two radii the cylinder shrinks to 0 and the caps meet as a
  // sphere.
  float body = std::max(height - 2 * r, 0.0f);
  float d = r * 2;
  Vec3 up = rotation * Vec3::Up();
  AddShape(ShapeKind::Cylinder, centre, rotation, {d, body, d}, color);
  AddShape(ShapeKind::Hemisphere, centre + up * (body * 0.5f), rotation, {d, d, d}, color);
  // Half a turn about the local right axis points the lower cap downwards.
  Quat flipped = rotation * Quat::AngleAxis(180, Vec3::Right());
  AddShape(ShapeKind::Hemisphere, centre - up * (body * 0.5f), flipped, {d, d, d}, color);
}

Mat4 DrawList::ProjectionMatrix(float aspect) const {
  if (!camera.orthographic) {
    return Mat4::Perspective(camera.fovY, aspect, camera.zNear, camera.zFar);
  }
  Mat4 out;
  float h = camera.orthoSize > 0 ? camera.orthoSize : 1;
  out.At(0, 0) = 1 / (h * (aspect > 0 ? aspect : 1));
  out.At(1, 1) = 1 / h;
  // Maps depth `zNear` to -1 and `zFar` to 1, so the two must differ.
  out.At(2, 2) = 2 / (camera.zFar - camera.zNear);
  out.At(2, 3) = -(camera.zFar + camera.zNear) / (camera.zFar - camera.zNear);
  return out;
}

}  // namespace sc::app
