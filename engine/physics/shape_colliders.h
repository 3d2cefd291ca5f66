// The concrete colliders. Sizes are in the object's own units (metres at scale 1).
#pragma once

#include <memory>
#include <vector>

#include "engine/physics/collider.h"

namespace sc {

class BoxCollider : public Collider {
  SC_COMPONENT(BoxCollider, Collider)
 public:
  Vec3 center;
  Vec3 size = Vec3::One();  // full extents

  void SetCenter(Vec3 c);
  void SetSize(Vec3 s);

  static void Describe(TypeBuilder<BoxCollider>& t) {
    SC_FIELD(t, center);
    SC_FIELD(t, size);
  }

 protected:
  ShapeDesc ScaledShape(Vec3 scale) override;
  Vec3 LocalCenter() const override { return center; }
};

class SphereCollider : public Collider {
  SC_COMPONENT(SphereCollider, Collider)
 public:
  Vec3 center;
  float radius = 0.5f;  // scaled by the largest axis of the object's scale

  void SetCenter(Vec3 c);
  void SetRadius(float r);

  static void Describe(TypeBuilder<SphereCollider>& t) {
    SC_FIELD(t, center);
    SC_FIELD(t, radius);
  }

 protected:
  ShapeDesc ScaledShape(Vec3 scale) override;
  Vec3 LocalCenter() const override { return center; }
};

class CapsuleCollider : public Collider {
  SC_COMPONENT(CapsuleCollider, Collider)
 public:
  Vec3 center;
  float radius = 0.5f;
  float height = 2;   // total, both caps included
  int direction = 1;  // axis: 0 x, 1 y, 2 z

  void SetCenter(Vec3 c);
  void SetRadius(float r);
  void SetHeight(float h);

  static void Describe(TypeBuilder<CapsuleCollider>& t) {
    SC_FIELD(t, center);
    SC_FIELD(t, radius);
    SC_FIELD(t, height);
    SC_FIELD(t, direction).Range(0, 2);
  }

 protected:
  ShapeDesc ScaledShape(Vec3 scale) override;
  Vec3 LocalCenter() const override { return center; }
};

// Vertices and triangles in the object's own units, shared between colliders.
struct CollisionMesh {
  std::vector<Vec3> vertices;
  std::vector<uint32_t> indices;  // three per triangle
};

// A triangle mesh (static scenery, or kinematic bodies), or its convex hull (convex true;
// the only kind that should sit on a dynamic body).
class MeshCollider : public Collider {
  SC_COMPONENT(MeshCollider, Collider)
 public:
  bool convex = false;

  // The loader or game code assigns the mesh; a collider without one is empty.
  void SetMesh(std::shared_ptr<const CollisionMesh> mesh);
  const std::shared_ptr<const CollisionMesh>& Mesh() const { return mesh_; }
  void SetConvex(bool isConvex);

  static void Describe(TypeBuilder<MeshCollider>& t) { SC_FIELD(t, convex); }

 protected:
  ShapeDesc ScaledShape(Vec3 scale) override;

 private:
  std::shared_ptr<const CollisionMesh> mesh_;
  std::vector<Vec3> scaled_;  // the vertices at the current scale
};

}  // namespace sc
