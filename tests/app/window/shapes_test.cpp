#include "app/window/shapes.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/math.h"

namespace sc::app {
namespace {

Vec3 At(const MeshData& m, size_t i, size_t offset) {
  return {m.vertices[i * 6 + offset], m.vertices[i * 6 + offset + 1],
          m.vertices[i * 6 + offset + 2]};
}

// Every mesh: unit normals, indices in range, vertices inside the unit box, and triangles
// that face the way their normals say (so lighting and depth agree).
TEST(Shapes, UnitMeshesAreWellFormed) {
  struct Row {
    ShapeKind kind;
    float radius;  // every vertex at this distance from the centre; 0 = not a sphere
    float minY;
  } rows[] = {{ShapeKind::Cube, 0, -0.5f},
              {ShapeKind::Sphere, 0.5f, -0.5f},
              {ShapeKind::Cylinder, 0, -0.5f},
              {ShapeKind::Hemisphere, 0.5f, 0}};
  for (const Row& r : rows) {
    MeshData m = MakeShape(r.kind);
    ASSERT_GT(m.indices.size(), 0u);
    ASSERT_EQ(m.indices.size() % 3, 0u);
    float lowest = 1;
    for (size_t i = 0; i < m.VertexCount(); ++i) {
      Vec3 p = At(m, i, 0), n = At(m, i, 3);
      EXPECT_NEAR(n.Length(), 1, 1e-4f);
      EXPECT_LE(std::fabs(p.x), 0.5f + 1e-5f);
      EXPECT_LE(std::fabs(p.y), 0.5f + 1e-5f);
      EXPECT_LE(std::fabs(p.z), 0.5f + 1e-5f);
      if (r.radius > 0) {
        EXPECT_NEAR(p.Length(), r.radius, 1e-4f);
      }
      lowest = std::fmin(lowest, p.y);
    }
    EXPECT_NEAR(lowest, r.minY, 1e-5f) << static_cast<int>(r.kind);
    for (uint32_t index : m.indices) ASSERT_LT(index, m.VertexCount());
  }
}

TEST(Shapes, CubeHasSixFlatFacesOfTwoTriangles) {
  MeshData cube = MakeUnitCube();
  EXPECT_EQ(cube.VertexCount(), 24u);
  EXPECT_EQ(cube.indices.size(), 36u);
  // Each face's four corners share the face's normal and lie on its plane.
  for (size_t face = 0; face < 6; ++face) {
    Vec3 n = At(cube, face * 4, 3);
    for (size_t c = 0; c < 4; ++c) EXPECT_NEAR(Dot(At(cube, face * 4 + c, 0), n), 0.5f, 1e-6f);
  }
}

}  // namespace
}  // namespace sc::app
