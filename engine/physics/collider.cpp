/*
 * Holds collider settings and turns them into scaled shape descriptions for physics. Setters store
 * the new value first and then notify the service; a collider without a service just keeps the
 * value. Each concrete shape applies the object's scale in its own way.
 */
#include "engine/physics/collider.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/physics_service.h"
#include "engine/physics/shape_colliders.h"

namespace sc {

namespace {

float MaxAxis(Vec3 s) { return std::max({s.x, s.y, s.z}); }

}  // namespace

Collider::~Collider() {
  // The derived part is already destroyed here, so ReleaseCollider cannot rely on the fields of a
  // concrete shape.
  if (service_) service_->ReleaseCollider(*this);
}

void Collider::SetTrigger(bool trigger) {
  if (isTrigger == trigger) return;
  isTrigger = trigger;
  if (service_) service_->ColliderTriggerChanged(*this);
}

Aabb Collider::GetBounds() const {
  // Without a service there is no physics body to ask, so the result is a default Aabb.
  if (!service_) return {};
  return service_->Physics().GetColliderBounds(id_);
}

// Only the pose is computed here; the shape is the stored one, with its scale already applied.
ShapeDesc Collider::WorldShape(Vec3& position, Quat& rotation) const {
  const SceneObject& o = Object();
  position = o.TransformPoint(LocalCenter());
  rotation = o.Rotation();
  return shape_;
}

void Collider::ShapeChanged() {
  if (service_) service_->ColliderShapeChanged(*this);
}

// ---- Concrete shapes

void BoxCollider::SetCenter(Vec3 c) {
  center = c;
  ShapeChanged();
}

void BoxCollider::SetSize(Vec3 s) {
  size = s;
  ShapeChanged();
}

ShapeDesc BoxCollider::ScaledShape(Vec3 scale) {
  ShapeDesc d;
  d.kind = ShapeKind::Box;
  d.size = {std::fabs(size.x) * scale.x, std::fabs(size.y) * scale.y, std::fabs(size.z) * scale.z};
  return d;
}

void SphereCollider::SetCenter(Vec3 c) {
  center = c;
  ShapeChanged();
}

void SphereCollider::SetRadius(float r) {
  radius = r;
  ShapeChanged();
}

ShapeDesc SphereCollider::ScaledShape(Vec3 scale) {
  ShapeDesc d;
  d.kind = ShapeKind::Sphere;
  // A sphere must stay round, so the largest axis wins: radius 0.5 under scale (1, 3, 2) becomes
  // 1.5.
  d.radius = std::fabs(radius) * MaxAxis(scale);
  return d;
}

void CapsuleCollider::SetCenter(Vec3 c) {
  center = c;
  ShapeChanged();
}

void CapsuleCollider::SetRadius(float r) {
  radius = r;
  ShapeChanged();
}

void CapsuleCollider::SetHeight(float h) {
  height = h;
  ShapeChanged();
}

ShapeDesc CapsuleCollider::ScaledShape(Vec3 scale) {
  ShapeDesc d;
  d.kind = ShapeKind::Capsule;
  d.direction = Clamp(direction, 0, 2);
  const float axes[3] = {scale.x, scale.y, scale.z};
  float along = axes[d.direction];
  // The modulo picks the two axes other than the capsule's own. Along y with scale (2, 3, 1),
  // radius 0.5 becomes 1 and height 2 becomes 6.
  float across = std::max(axes[(d.direction + 1) % 3], axes[(d.direction + 2) % 3]);
  d.radius = std::fabs(radius) * across;
  d.height = std::fabs(height) * along;
  return d;
}

void MeshCollider::SetMesh(std::shared_ptr<const CollisionMesh> mesh) {
  mesh_ = std::move(mesh);
  ShapeChanged();
}

void MeshCollider::SetConvex(bool isConvex) {
  convex = isConvex;
  ShapeChanged();
}

ShapeDesc MeshCollider::ScaledShape(Vec3 scale) {
  ShapeDesc d;
  d.kind = convex ? ShapeKind::ConvexMesh : ShapeKind::TriangleMesh;
  // Cleared before the null check, so removing the mesh leaves no old vertices behind; the
  // description then has a kind but no geometry.
  scaled_.clear();
  if (!mesh_) return d;
  for (Vec3 v : mesh_->vertices) scaled_.push_back(Scale(v, scale));
  d.vertices = scaled_;
  d.indices = mesh_->indices;
  return d;
}

}  // namespace sc
