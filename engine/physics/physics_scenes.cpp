/*
 * Generates two seeded layouts, a field of trigger spheres and a street grid of box buildings with
 * cars, and creates them in a PhysicsWorld. The Make functions compute plain data without touching
 * a world, and the Build functions turn that data into colliders and bodies, returning ids in
 * layout order. Each Make call seeds its own generator, so equal arguments give equal layouts.
 * DriveTraffic then pushes the cars that BuildTraffic returned.
 */
#include "engine/physics/physics_scenes.h"

#include <cmath>

namespace sc {

namespace {

// xorshift32: the same numbers on every platform and standard library.
class SceneRandom {
 public:
  // Shifts and xors can never leave a state of 0, so seed 0 is replaced and gives the same numbers
  // as seed 1.
  explicit SceneRandom(uint32_t seed) : state_(seed ? seed : 1u) {}
  float Unit() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // The upper 24 bits fit a float exactly, so the result reaches 0 but stays below 1.
    return static_cast<float>(state_ >> 8) / static_cast<float>(1u << 24);
  }
  float Range(float lo, float hi) { return lo + (hi - lo) * Unit(); }

 private:
  uint32_t state_;
};

constexpr float kBlock = 30.0f;     // building grid pitch, metres
constexpr float kBuilding = 14.0f;  // footprint edge; streets are 16 m wide

}  // namespace

NodeCityLayout MakeNodeCity(int count, float side, uint32_t seed) {
  NodeCityLayout city;
  SceneRandom rng(seed);
  city.nodes.reserve(static_cast<size_t>(count));
  float half = side * 0.5f;
  for (int i = 0; i < count; ++i) {
    // Values in a braced list are evaluated left to right, so the draws go to x, y and z in a
    // fixed order; plain function arguments would not promise that.
    city.nodes.push_back({rng.Range(-half, half), rng.Range(0, 2), rng.Range(-half, half)});
  }
  return city;
}

std::vector<ColliderId> BuildNodeCity(PhysicsWorld& world, const NodeCityLayout& layout) {
  std::vector<ColliderId> ids;
  ids.reserve(layout.nodes.size());
  ColliderDesc d;
  d.shape.kind = ShapeKind::Sphere;
  d.shape.radius = layout.nodeRadius;
  d.isTrigger = true;
  d.layer = layout.layer;
  for (Vec3 p : layout.nodes) {
    d.position = p;
    ids.push_back(world.CreateCollider(d));
  }
  return ids;
}

std::vector<Vec3> MakeQueryPoints(int count, float side, uint32_t seed) {
  SceneRandom rng(seed);
  std::vector<Vec3> points;
  float half = side * 0.5f;
  for (int i = 0; i < count; ++i) {
    // y is fixed at 1, the middle of the 0 to 2 band in which MakeNodeCity places nodes.
    points.push_back({rng.Range(-half, half), 1, rng.Range(-half, half)});
  }
  return points;
}

TrafficLayout MakeTraffic(int carCount, int buildingCount, uint32_t seed) {
  TrafficLayout t;
  SceneRandom rng(seed);
  // The smallest square grid that holds all buildings: 10 of them need 4 per row, so extent is 120
  // and the first building is centred at -45. With cars there must be at least one building, as
  // the cell below is taken modulo the grid size.
  int perRow = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(buildingCount))));
  float extent = kBlock * static_cast<float>(perRow);
  // One metre thick and centred at -0.5, so the top is at y = 0; it reaches 50 m past the grid on
  // each side.
  t.ground = {{0, -0.5f, 0}, {extent + 100, 1, extent + 100}, 0};
  float origin = -extent * 0.5f;
  for (int i = 0; i < buildingCount; ++i) {
    float x = origin + kBlock * (static_cast<float>(i % perRow) + 0.5f);
    float z = origin + kBlock * (static_cast<float>(i / perRow) + 0.5f);
    float height = rng.Range(10, 40);
    t.buildings.push_back({{x, height * 0.5f, z}, {kBuilding, height, kBuilding}, 0});
  }
  // Cars start at street crossings, each heading its own way.
  for (int i = 0; i < carCount; ++i) {
    // The large stride scatters neighbouring cars: with 4 per row, car 1 lands in cell 15, the
    // opposite corner from car 0.
    int cell = (i * 7919) % (perRow * perRow);
    // No half-cell offset here, unlike the buildings, which puts cars on cell corners where
    // streets cross.
    float x = origin + kBlock * static_cast<float>(cell % perRow);
    float z = origin + kBlock * static_cast<float>(cell / perRow);
    // A 1.5 m high box centred at 0.8 starts 0.05 m above the ground.
    t.cars.push_back({{x, 0.8f, z}, {2, 1.5f, 4.5f}, rng.Range(0, 360)});
  }
  return t;
}

std::vector<BodyId> BuildTraffic(PhysicsWorld& world, const TrafficLayout& layout) {
  ColliderDesc ground;
  ground.shape.size = layout.ground.size;
  ground.position = layout.ground.position;
  ground.reportContacts = layout.reportContacts;
  world.CreateCollider(ground);
  for (const TrafficLayout::Box& b : layout.buildings) {
    ColliderDesc d;
    d.shape.size = b.size;
    d.position = b.position;
    d.rotation = Quat::Euler(0, b.yawDeg, 0);
    d.reportContacts = layout.reportContacts;
    world.CreateCollider(d);
  }
  std::vector<BodyId> cars;
  for (const TrafficLayout::Box& c : layout.cars) {
    BodyDesc bd;
    bd.position = c.position;
    bd.rotation = Quat::Euler(0, c.yawDeg, 0);
    bd.mass = layout.carMass;
    bd.drag = layout.carDrag;
    bd.angularDrag = layout.carDrag;
    // The body comes first because the collider refers to it by id.
    BodyId body = world.CreateBody(bd);
    ColliderDesc d;
    d.shape.size = c.size;
    d.body = body;
    d.reportContacts = layout.reportContacts;
    world.CreateCollider(d);
    cars.push_back(body);
  }
  return cars;
}

// Force and torque are in the car's own axes, so the push follows its heading as it turns about
// its local y.
void DriveTraffic(PhysicsWorld& world, const TrafficLayout& layout,
                  const std::vector<BodyId>& cars) {
  for (BodyId car : cars) {
    world.AddRelativeForce(car, {0, 0, layout.driveForce});
    world.AddRelativeTorque(car, {0, layout.steerTorque, 0});
  }
}

}  // namespace sc
