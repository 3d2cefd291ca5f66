// Small navigation scenes shared by the nav tests: a square yard with one building in the
// middle, and a separate island that no path reaches.
#pragma once

#include <cmath>

#include "engine/core/math.h"
#include "engine/nav/nav_build_input.h"

namespace sc::test {

inline constexpr float kYardSize = 40.0f;
inline constexpr Vec3 kIslandPoint{65.0f, 0.0f, 5.0f};

inline NavMeshBuildInput YardWithBuilding(NavObstacleBox building) {
  NavMeshBuildInput input;
  input.AddQuad(0, 0, kYardSize, kYardSize, 0);
  input.AddQuad(60, 0, 70, 10, 0);  // the island
  input.obstacles.push_back(building);
  return input;
}

inline NavObstacleBox MiddleBuilding(float yawDeg = 0) {
  return {{20.0f, 1.5f, 20.0f}, {6.0f, 1.5f, 3.0f}, yawDeg};
}

// A point in the box's own frame (x, z on the ground). The yaw means what it means for a
// scene object's rotation, Quat::Euler(0, yaw, 0).
inline Vec2 ToBoxFrame(const NavObstacleBox& box, Vec3 p) {
  const Vec3 local = Quat::Euler(0, box.yawDeg, 0).Inverse() * (p - box.center);
  return {local.x, local.z};
}

// Distance across the ground from a point to the box's footprint (0 inside).
inline float GroundDistanceToBox(const NavObstacleBox& box, Vec3 p) {
  const Vec2 local = ToBoxFrame(box, p);
  const float ox = std::fmax(std::fabs(local.x) - box.halfExtents.x, 0.0f);
  const float oz = std::fmax(std::fabs(local.y) - box.halfExtents.z, 0.0f);
  return std::sqrt(ox * ox + oz * oz);
}

// Smallest ground distance from the segment a-b to the box, sampled every 5 cm.
inline float SegmentClearance(const NavObstacleBox& box, Vec3 a, Vec3 b) {
  const int samples = 1 + static_cast<int>(Distance(a, b) / 0.05f);
  float nearest = INFINITY;
  for (int i = 0; i <= samples; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(samples);
    nearest = std::fmin(nearest, GroundDistanceToBox(box, a + (b - a) * t));
  }
  return nearest;
}

}  // namespace sc::test
