/*
 * Builds indexed triangle meshes whose normals are flat on planar faces and smooth on curved ones.
 * The makers clamp their counts where they take any, then append vertices first and afterwards the
 * indices that point at them. The sphere and disc helpers read VertexCount() before adding
 * anything, because indices count from the start of the whole mesh. MakeShape picks a maker by
 * kind and uses its default detail.
 */
#include "app/window/shapes.h"

#include <cmath>

#include "engine/core/math.h"

namespace sc::app {
namespace {

void AddVertex(MeshData& m, Vec3 p, Vec3 n) {
  m.vertices.insert(m.vertices.end(), {p.x, p.y, p.z, n.x, n.y, n.z});
}

// The corners must go round the outline in order, because the quad is cut along the a-c diagonal
// into a-b-c and a-c-d.
void AddQuad(MeshData& m, std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
  m.indices.insert(m.indices.end(), {a, b, c, a, c, d});
}

// Latitude bands from `fromLat` to `toLat` (radians, -π/2 south .. π/2 north).
void AddSphereBands(MeshData& m, float fromLat, float toLat, int rings, int segments) {
  auto base = static_cast<std::uint32_t>(m.VertexCount());
  for (int r = 0; r <= rings; ++r) {
    float lat = fromLat + (toLat - fromLat) * static_cast<float>(r) / static_cast<float>(rings);
    // The column at s == segments repeats the position of s == 0, so the index loop can use a + 1
    // without wrapping. The default sphere, 12 rings by 24 segments, gets 13 × 25 = 325 vertices.
    for (int s = 0; s <= segments; ++s) {
      float lon = 2 * kPi * static_cast<float>(s) / static_cast<float>(segments);
      Vec3 n{std::cos(lat) * std::cos(lon), std::sin(lat), std::cos(lat) * std::sin(lon)};
      AddVertex(m, n * 0.5f, n);
    }
  }
  auto row = static_cast<std::uint32_t>(segments + 1);
  for (int r = 0; r < rings; ++r) {
    for (int s = 0; s < segments; ++s) {
      std::uint32_t a = base + static_cast<std::uint32_t>(r) * row + static_cast<std::uint32_t>(s);
      AddQuad(m, a, a + 1, a + row + 1, a + row);
    }
  }
}

void AddDisc(MeshData& m, float y, float normalY, int segments) {
  auto centre = static_cast<std::uint32_t>(m.VertexCount());
  AddVertex(m, {0, y, 0}, {0, normalY, 0});
  for (int s = 0; s <= segments; ++s) {
    float a = 2 * kPi * static_cast<float>(s) / static_cast<float>(segments);
    AddVertex(m, {0.5f * std::cos(a), y, 0.5f * std::sin(a)}, {0, normalY, 0});
  }
  for (int s = 0; s < segments; ++s) {
    auto i = static_cast<std::uint32_t>(s);
    m.indices.insert(m.indices.end(), {centre, centre + 1 + i, centre + 2 + i});
  }
}

}  // namespace

MeshData MakeUnitCube() {
  MeshData m;
  const Vec3 normals[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
  for (const Vec3& n : normals) {
    // Two axes spanning the face, perpendicular to its normal.
    Vec3 u = std::fabs(n.y) > 0.5f ? Vec3{1, 0, 0} : Vec3{0, 1, 0};
    // For n = (0, 1, 0), u is the x axis and v is (0, 0, -1), so corner (-1, -1) lands on (-0.5,
    // 0.5, 0.5).
    Vec3 v = Cross(n, u);
    auto base = static_cast<std::uint32_t>(m.VertexCount());
    const float corners[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    for (const auto& c : corners) AddVertex(m, (n + u * c[0] + v * c[1]) * 0.5f, n);
    AddQuad(m, base, base + 1, base + 2, base + 3);
  }
  return m;
}

MeshData MakeUnitSphere(int rings, int segments) {
  MeshData m;
  AddSphereBands(m, -kPi / 2, kPi / 2, rings < 2 ? 2 : rings, segments < 3 ? 3 : segments);
  return m;
}

MeshData MakeUnitHemisphere(int rings, int segments) {
  MeshData m;
  AddSphereBands(m, 0, kPi / 2, rings < 1 ? 1 : rings, segments < 3 ? 3 : segments);
  return m;
}

MeshData MakeUnitCylinder(int segments) {
  if (segments < 3) segments = 3;
  MeshData m;
  for (int s = 0; s <= segments; ++s) {
    float a = 2 * kPi * static_cast<float>(s) / static_cast<float>(segments);
    Vec3 n{std::cos(a), 0, std::sin(a)};
    AddVertex(m, {n.x * 0.5f, -0.5f, n.z * 0.5f}, n);
    AddVertex(m, {n.x * 0.5f, 0.5f, n.z * 0.5f}, n);
  }
  for (int s = 0; s < segments; ++s) {
    // Vertices come in bottom-top pairs, so column s starts at s * 2. This holds because the side
    // goes into an empty mesh, before the caps.
    auto a = static_cast<std::uint32_t>(s * 2);
    AddQuad(m, a, a + 2, a + 3, a + 1);
  }
  // The caps bring their own rim vertices, since those of the side carry outward normals, not
  // vertical ones.
  AddDisc(m, 0.5f, 1, segments);
  AddDisc(m, -0.5f, -1, segments);
  return m;
}

MeshData MakeShape(ShapeKind kind) {
  switch (kind) {
    case ShapeKind::Cube:
      return MakeUnitCube();
    case ShapeKind::Sphere:
      return MakeUnitSphere();
    case ShapeKind::Cylinder:
      return MakeUnitCylinder();
    case ShapeKind::Hemisphere:
      return MakeUnitHemisphere();
    case ShapeKind::kCount:
      break;
  }
  // kCount, or a value outside the enum, gives an empty mesh.
  return {};
}

}  // namespace sc::app
