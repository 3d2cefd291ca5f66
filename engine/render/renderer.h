// Mesh renderers: what the front end draws for an object, as a simple shape with material
// names and a colour. There are no meshes here; `shape` and `size` stand in for them.
//
// Materials are names (the front end picks a look per name). Slot 0 is "the" material.
// MeshRenderer and SkinnedMeshRenderer are the same model; a lookup for Renderer finds both.
#pragma once

#include <string>
#include <vector>

#include "engine/core/core.h"

namespace sc {

enum class RenderShape { Box, Sphere, Capsule, Mesh, Cylinder };

}  // namespace sc

SC_ENUM_NAMES(sc::RenderShape, "Box", "Sphere", "Capsule", "Mesh", "Cylinder");

namespace sc {

// An axis-aligned box in world space.
struct Bounds {
  Vec3 center;
  Vec3 size;
  Vec3 Min() const { return center - size * 0.5f; }
  Vec3 Max() const { return center + size * 0.5f; }
  bool Contains(Vec3 p) const;
};

class Renderer : public Component {
  SC_COMPONENT(Renderer, Component)
 public:
  std::vector<std::string> materials;
  // Box: edge lengths. Sphere: diameter in x. Capsule: diameter in x, height in y.
  // Mesh: the size of the mesh's bounds. Cylinder: diameters in x and z, height (the axis)
  // in y. Metres, in the object's local space.
  RenderShape shape = RenderShape::Box;
  Vec3 size = Vec3::One();
  // The shape's centre in the object's local space.
  Vec3 center;
  Color color = Color::White();
  bool castShadows = true;

  // Slot 0, or "" when there are no materials.
  const std::string& Material() const;
  // Replaces slot 0 (adds it when the list is empty).
  void SetMaterial(std::string name);
  int MaterialCount() const { return static_cast<int>(materials.size()); }
  // Whether the front end draws it this frame: enabled on an active object.
  bool IsVisible() const { return IsActiveAndEnabled(); }
  // The world-space box around the shape (rotation and scale of the object applied).
  Bounds WorldBounds() const;
  virtual bool IsSkinned() const { return false; }

  static void Describe(TypeBuilder<Renderer>& t) {
    SC_FIELD(t, materials);
    SC_FIELD(t, shape);
    SC_FIELD(t, size);
    SC_FIELD(t, center);
    SC_FIELD(t, color);
    SC_FIELD(t, castShadows);
    SC_OP(t, SetMaterial);
  }
};

class MeshRenderer : public Renderer {
  SC_COMPONENT(MeshRenderer, Renderer)
};

class SkinnedMeshRenderer : public Renderer {
  SC_COMPONENT(SkinnedMeshRenderer, Renderer)
 public:
  bool IsSkinned() const override { return true; }
};

}  // namespace sc
