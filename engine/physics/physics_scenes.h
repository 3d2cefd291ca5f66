// Stock physics scenes, defined once for benchmarks, tests and debug tools. Layouts are
// plain data from a seeded generator, so a scene can also be rebuilt on bare Bullet for
// side-by-side measurements.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/physics/physics_world.h"

namespace sc {

// Street nodes: small static spheres spread over a square city, all on one layer.
struct NodeCityLayout {
  std::vector<Vec3> nodes;
  float nodeRadius = 1.0f;
  int layer = 8;
};

// count nodes over side × side metres centred on the origin.
NodeCityLayout MakeNodeCity(int count = 10000, float side = 2000, uint32_t seed = 1);
// Colliders in node order (so creation order is node order).
std::vector<ColliderId> BuildNodeCity(PhysicsWorld& world, const NodeCityLayout& layout);
// Query centres spread over the same square.
std::vector<Vec3> MakeQueryPoints(int count, float side, uint32_t seed = 2);

// Traffic: cars (dynamic boxes) driving in circles on a ground slab among buildings.
struct TrafficLayout {
  struct Box {
    Vec3 position;
    Vec3 size;
    float yawDeg = 0;
  };
  Box ground;
  std::vector<Box> buildings;
  std::vector<Box> cars;
  float carMass = 1200;        // kg
  float carDrag = 0.5f;        // 1/s
  float driveForce = 9000;     // N, along the car's own +z, every tick
  float steerTorque = 2500;    // N·m, about the car's own +y, every tick
  // Whether the colliders report contacts. Nobody listens to plain traffic.
  bool reportContacts = false;
};

TrafficLayout MakeTraffic(int carCount = 200, int buildingCount = 1000, uint32_t seed = 3);
std::vector<BodyId> BuildTraffic(PhysicsWorld& world, const TrafficLayout& layout);
// What the cars do each tick before Step.
void DriveTraffic(PhysicsWorld& world, const TrafficLayout& layout,
                  const std::vector<BodyId>& cars);

}  // namespace sc
