/*
 * Walks an object's components and turns each live collider into world-space shapes in a draw
 * list. The entry point picks the colour and filters triggers, then hands the collider to the
 * helper for its type. Each helper applies the object's transform itself, then adds either a solid
 * or, for a trigger, a wire box of the same extent.
 */
#include "app/window/collider_shapes.h"

#include <cmath>

#include "app/window/name_color.h"
#include "engine/physics/shape_colliders.h"

namespace sc::app {
namespace {

// A mirrored object has a negative scale on some axis; sizes and radii need its magnitude.
Vec3 Abs(Vec3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }

void AddWireBox(Vec3 centre, Quat q, Vec3 size, Color color, DrawList& out) {
  Vec3 h = size * 0.5f;
  // Bits 0, 1 and 2 of `i` choose the positive side on x, y and z: corner 5 (binary 101) is at +x,
  // -y, +z.
  auto corner = [&](int i) {
    Vec3 local{(i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z};
    return centre + q * local;
  };
  // The twelve edges join corners that differ in one axis bit.
  for (int i = 0; i < 8; ++i) {
    for (int bit = 1; bit < 8; bit <<= 1) {
      // Taking an edge just from the end whose bit is clear draws it once: corner 0 starts three
      // edges, corner 7 none.
      if (!(i & bit)) out.AddLine(corner(i), corner(i | bit), color);
    }
  }
}

void AddBox(const BoxCollider& c, Color color, DrawList& out) {
  const SceneObject& o = c.Object();
  Vec3 size = Scale(c.size, Abs(o.LossyScale()));
  Vec3 centre = o.TransformPoint(c.center);
  if (c.IsTrigger()) return AddWireBox(centre, o.Rotation(), size, color, out);
  out.AddShape(ShapeKind::Cube, centre, o.Rotation(), size, color);
}

void AddSphere(const SphereCollider& c, Color color, DrawList& out) {
  const SceneObject& o = c.Object();
  Vec3 s = Abs(o.LossyScale());
  // A sphere stays round under uneven scale by taking the largest axis: radius 0.5 with scale (1,
  // 2, 3) gives a diameter of 3.
  float d = 2 * c.radius * std::fmax(s.x, std::fmax(s.y, s.z));
  Vec3 centre = o.TransformPoint(c.center);
  if (c.IsTrigger()) return AddWireBox(centre, o.Rotation(), {d, d, d}, color, out);
  out.AddShape(ShapeKind::Sphere, centre, o.Rotation(), {d, d, d}, color);
}

void AddCapsule(const CapsuleCollider& c, Color color, DrawList& out) {
  const SceneObject& o = c.Object();
  Vec3 s = Abs(o.LossyScale());
  const Vec3 axes[3] = {Vec3::Right(), Vec3::Up(), Vec3::Forward()};
  // An axis index outside 0..2 falls back to 1, the y axis, which keeps the `axes` lookup in
  // bounds.
  int axis = c.direction < 0 || c.direction > 2 ? 1 : c.direction;
  float along = axis == 0 ? s.x : axis == 1 ? s.y : s.z;
  // The radius follows the larger of the two scales across the axis, while the height follows the
  // scale along it.
  float across = axis == 0   ? std::fmax(s.y, s.z)
                 : axis == 1 ? std::fmax(s.x, s.z)
                             : std::fmax(s.x, s.y);
  float radius = c.radius * across;
  // The caps alone need two radii. Radius 0.5 and height 2 along y at scale (2, 0.5, 1) become
  // radius 1 and height 1, raised to 2.
  float height = std::fmax(c.height * along, 2 * radius);
  // Capsules are drawn along local up, so up is first turned onto the collider's axis and then by
  // the object's rotation. The wire box below relies on this too, with its height in y.
  Quat q = o.Rotation() * Quat::FromToRotation(Vec3::Up(), axes[axis]);
  Vec3 centre = o.TransformPoint(c.center);
  if (c.IsTrigger()) {
    return AddWireBox(centre, q, {2 * radius, height, 2 * radius}, color, out);
  }
  out.AddCapsule(centre, q, radius, height, color);
}

void AddMesh(const MeshCollider& c, Color color, DrawList& out) {
  Aabb b = c.GetBounds();  // world-aligned; empty until the collider first goes live
  Vec3 size = b.Size();
  // A flat mesh still has extent on some axis and is drawn; just bounds without any extent are
  // skipped.
  if (size.x <= 0 && size.y <= 0 && size.z <= 0) return;
  // The bounds are already in world axes, so applying the object's rotation again would turn them
  // wrongly.
  if (c.IsTrigger()) return AddWireBox(b.Center(), Quat::Identity(), size, color, out);
  out.AddShape(ShapeKind::Cube, b.Center(), Quat::Identity(), size, color);
}

}  // namespace

bool AddColliderShapes(const SceneObject& o, bool outlineTriggers, DrawList& out) {
  bool added = false;
  Color solid = ColorForName(o.Tag());
  // Wire lines keep the tag's hue but are fully opaque, whatever alpha the solid colour has.
  Color wire{solid.r, solid.g, solid.b, 1};
  for (int i = 0; i < o.ComponentCount(); ++i) {
    auto* c = dynamic_cast<const Collider*>(o.ComponentAt(i));
    if (!c || !c->IsActiveAndEnabled()) continue;
    if (c->IsTrigger() && !outlineTriggers) continue;
    Color color = c->IsTrigger() ? wire : solid;
    if (auto* box = dynamic_cast<const BoxCollider*>(c)) AddBox(*box, color, out);
    if (auto* sphere = dynamic_cast<const SphereCollider*>(c)) AddSphere(*sphere, color, out);
    if (auto* capsule = dynamic_cast<const CapsuleCollider*>(c)) AddCapsule(*capsule, color, out);
    if (auto* mesh = dynamic_cast<const MeshCollider*>(c)) AddMesh(*mesh, color, out);
    added = true;
  }
  return added;
}

}  // namespace sc::app
