// Unit meshes for the 3D view, generated once at start-up. Every mesh is centred on the
// origin; a collider or renderer scales it to its size. A capsule is drawn as a cylinder
// and two hemispheres, so one set of meshes serves every radius-to-height ratio.
#pragma once

#include <cstdint>
#include <vector>

namespace sc::app {

enum class ShapeKind : std::uint8_t { Cube, Sphere, Cylinder, Hemisphere, kCount };

struct MeshData {
  // Six floats per vertex: position x y z, then the unit normal x y z.
  std::vector<float> vertices;
  std::vector<std::uint32_t> indices;  // triangles
  std::size_t VertexCount() const { return vertices.size() / 6; }
};

// Edges 1 m long (-0.5..0.5), flat faces.
MeshData MakeUnitCube();
// Radius 0.5 m. `rings` ≥ 2 bands from pole to pole, `segments` ≥ 3 around.
MeshData MakeUnitSphere(int rings = 12, int segments = 24);
// Radius 0.5 m, height 1 m along y, capped.
MeshData MakeUnitCylinder(int segments = 24);
// Upper half of the unit sphere (y ≥ 0), open at the bottom.
MeshData MakeUnitHemisphere(int rings = 6, int segments = 24);
MeshData MakeShape(ShapeKind kind);

}  // namespace sc::app
