/*
 * Tests points against axis-aligned boxes, manages material slot 0 and derives a renderer's world
 * box from its shape, size, scale and rotation.
 */
#include "engine/render/renderer.h"

#include <cmath>

namespace sc {

bool Bounds::Contains(Vec3 p) const {
  Vec3 lo = Min();
  Vec3 hi = Max();
  return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
}

const std::string& Renderer::Material() const {
  // Static, so the returned reference stays valid when there is no material.
  static const std::string kNone;
  return materials.empty() ? kNone : materials.front();
}

void Renderer::SetMaterial(std::string name) {
  if (materials.empty()) {
    materials.push_back(std::move(name));
  } else {
    materials.front() = std::move(name);
  }
}

Bounds Renderer::WorldBounds() const {
  const SceneObject& o = Object();
  Vec3 local = size;
  if (shape == RenderShape::Sphere) local = {size.x, size.x, size.x};
  // A capsule is at least as tall as its diameter: size x 2 and y 1 gives a 2 x 2 x 2 box.
  if (shape == RenderShape::Capsule) local = {size.x, std::fmax(size.x, size.y), size.x};
  Vec3 half = Scale(local, o.LossyScale()) * 0.5f;
  half = {std::fabs(half.x), std::fabs(half.y), std::fabs(half.z)};
  // Extents of a rotated box: each world axis sums the rotated local half-axes.
  Quat q = o.Rotation();
  Vec3 ax = q * Vec3{half.x, 0, 0};
  Vec3 ay = q * Vec3{0, half.y, 0};
  Vec3 az = q * Vec3{0, 0, half.z};
  // Half sizes {2, 1, 1} turned 90 degrees about y give {1, 1, 2}.
  Vec3 ext{std::fabs(ax.x) + std::fabs(ay.x) + std::fabs(az.x),
           std::fabs(ax.y) + std::fabs(ay.y) + std::fabs(az.y),
           std::fabs(ax.z) + std::fabs(ay.z) + std::fabs(az.z)};
  return {o.TransformPoint(center), ext * 2.0f};
}

}  // namespace sc
