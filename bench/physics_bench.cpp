// Physics service costs.
//   OverlapSphere: the grid index against scanning every street node's distance, on
//   10,000 nodes over 2 km × 2 km with radius-150 queries spread over the city.
//   PhysicsTick: one tick of the service (200 driving cars among 1,000 buildings) against
//   the very same world stepped on Bullet directly. "RawBullet" mirrors the service's own
//   Bullet set-up (sleeping static objects, no forced box refresh), so the ratio is the
//   wrapper's cost; "RawBulletDefaults" is Bullet as a first program would set it up.
//   Nobody listens to the traffic's contacts in "City" (as nobody reads them on bare
//   Bullet); "CityHeard" has every collider report them, the cost of contact events.
//   PhysicsService_StaticCity: one World frame with the node city as components, where the
//   service checks all 10,000 static colliders for moves (none move).
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/world.h"
#include "engine/physics/physics_scenes.h"
#include "engine/physics/physics_service.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/shape_colliders.h"

namespace {

constexpr float kTick = 0.02f;
constexpr float kQueryRadius = 150;
constexpr int kWarmTicks = 50;
// Every run times the same ticks of the same drive, so the two worlds do the same work.
constexpr int kTimedTicks = 500;

struct NodeScene {
  sc::PhysicsWorld world;
  sc::NodeCityLayout layout = sc::MakeNodeCity(10000, 2000);
  std::vector<sc::ColliderId> ids = sc::BuildNodeCity(world, layout);
  std::vector<sc::Vec3> queries = sc::MakeQueryPoints(1024, 2000);
  NodeScene() {
    std::vector<sc::ColliderId> out;
    world.OverlapSphere({}, 1, sc::kAllLayers, true, out);  // builds the index
  }
};

NodeScene& Nodes() {
  static NodeScene scene;
  return scene;
}

void BM_OverlapSphere_Index(benchmark::State& state) {
  NodeScene& s = Nodes();
  std::vector<sc::ColliderId> out;
  out.reserve(1024);
  size_t q = 0, found = 0;
  for (auto _ : state) {
    sc::Vec3 c = s.queries[q++ % s.queries.size()];
    found += static_cast<size_t>(
        s.world.OverlapSphere(c, kQueryRadius, 1u << s.layout.layer, true, out));
    benchmark::DoNotOptimize(out.data());
  }
  state.counters["found_per_query"] = static_cast<double>(found) / static_cast<double>(q);
}
BENCHMARK(BM_OverlapSphere_Index);

void BM_OverlapSphere_BruteForce(benchmark::State& state) {
  NodeScene& s = Nodes();
  std::vector<sc::ColliderId> out;
  out.reserve(1024);
  const float reach = kQueryRadius + s.layout.nodeRadius;
  size_t q = 0, found = 0;
  for (auto _ : state) {
    sc::Vec3 c = s.queries[q++ % s.queries.size()];
    out.clear();
    for (size_t i = 0; i < s.layout.nodes.size(); ++i) {
      if ((s.layout.nodes[i] - c).LengthSquared() <= reach * reach) out.push_back(s.ids[i]);
    }
    found += out.size();
    benchmark::DoNotOptimize(out.data());
  }
  state.counters["found_per_query"] = static_cast<double>(found) / static_cast<double>(q);
}
BENCHMARK(BM_OverlapSphere_BruteForce);

// ---- One tick of traffic

void RunCity(benchmark::State& state, bool heard) {
  sc::TrafficLayout layout = sc::MakeTraffic(200, 1000);
  layout.reportContacts = heard;
  sc::PhysicsWorld world;
  std::vector<sc::BodyId> cars = sc::BuildTraffic(world, layout);
  auto tick = [&] {
    sc::DriveTraffic(world, layout, cars);
    world.Step(kTick);
    float sum = 0;
    for (sc::BodyId b : world.MovedBodies()) sum += world.GetBodyPosition(b).x;
    world.ClearEvents();
    benchmark::DoNotOptimize(sum);
  };
  for (int i = 0; i < kWarmTicks; ++i) tick();
  for (auto _ : state) tick();
}

void BM_PhysicsTick_City(benchmark::State& state) { RunCity(state, false); }
BENCHMARK(BM_PhysicsTick_City)->Unit(benchmark::kMicrosecond)->Iterations(kTimedTicks);

void BM_PhysicsTick_CityHeard(benchmark::State& state) { RunCity(state, true); }
BENCHMARK(BM_PhysicsTick_CityHeard)->Unit(benchmark::kMicrosecond)->Iterations(kTimedTicks);

// The traffic scene on bare Bullet. `mirror` uses the service's Bullet set-up.
class RawTraffic {
 public:
  RawTraffic(const sc::TrafficLayout& layout, bool mirror) : layout_(layout) {
    world_.setGravity(btVector3(0, -9.81f, 0));
    if (mirror) world_.setForceUpdateAllAabbs(false);
    AddStatic(layout.ground, mirror);
    for (const auto& b : layout.buildings) AddStatic(b, mirror);
    // Bullet's damping is v *= (1 - d)^dt; this d matches the game's 1 / (1 + drag * dt).
    float damping = 1 - std::pow(1 + layout.carDrag * kTick, -1 / kTick);
    for (const auto& c : layout.cars) {
      auto shape = std::make_unique<btBoxShape>(Half(c.size));
      btVector3 inertia;
      shape->calculateLocalInertia(layout.carMass, inertia);
      btRigidBody::btRigidBodyConstructionInfo info(layout.carMass, nullptr, shape.get(), inertia);
      info.m_startWorldTransform = Pose(c);
      info.m_friction = 0.6f;
      info.m_linearDamping = damping;
      info.m_angularDamping = damping;
      info.m_linearSleepingThreshold = 0.05f;
      info.m_angularSleepingThreshold = 0.05f;
      cars_.push_back(std::make_unique<btRigidBody>(info));
      world_.addRigidBody(cars_.back().get());
      shapes_.push_back(std::move(shape));
    }
  }

  ~RawTraffic() {
    for (auto& c : cars_) world_.removeRigidBody(c.get());
    for (auto& s : statics_) world_.removeCollisionObject(s.get());
  }

  void Tick() {
    for (auto& car : cars_) {
      const btMatrix3x3& basis = car->getWorldTransform().getBasis();
      car->applyCentralForce(basis * btVector3(0, 0, layout_.driveForce));
      car->applyTorque(basis * btVector3(0, layout_.steerTorque, 0));
      car->activate();
    }
    world_.stepSimulation(kTick, 0, kTick);
    float sum = 0;
    for (auto& car : cars_) sum += car->getWorldTransform().getOrigin().x();
    benchmark::DoNotOptimize(sum);
  }

 private:
  static btVector3 Half(sc::Vec3 size) { return {size.x * 0.5f, size.y * 0.5f, size.z * 0.5f}; }
  static btTransform Pose(const sc::TrafficLayout::Box& b) {
    sc::Quat q = sc::Quat::Euler(0, b.yawDeg, 0);
    return btTransform(btQuaternion(q.x, q.y, q.z, q.w),
                       btVector3(b.position.x, b.position.y, b.position.z));
  }

  void AddStatic(const sc::TrafficLayout::Box& b, bool mirror) {
    auto shape = std::make_unique<btBoxShape>(Half(b.size));
    std::unique_ptr<btCollisionObject> object;
    if (mirror) {
      object = std::make_unique<btCollisionObject>();
      object->setCollisionShape(shape.get());
      object->setWorldTransform(Pose(b));
      object->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
      object->setFriction(0.6f);
      object->forceActivationState(ISLAND_SLEEPING);
      world_.addCollisionObject(object.get());
    } else {
      btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, shape.get());
      info.m_startWorldTransform = Pose(b);
      info.m_friction = 0.6f;
      auto body = std::make_unique<btRigidBody>(info);
      world_.addRigidBody(body.get());
      object = std::move(body);
    }
    statics_.push_back(std::move(object));
    shapes_.push_back(std::move(shape));
  }

  sc::TrafficLayout layout_;
  btDefaultCollisionConfiguration config_;
  btCollisionDispatcher dispatcher_{&config_};
  btDbvtBroadphase broadphase_;
  btSequentialImpulseConstraintSolver solver_;
  btDiscreteDynamicsWorld world_{&dispatcher_, &broadphase_, &solver_, &config_};
  std::vector<std::unique_ptr<btCollisionShape>> shapes_;
  std::vector<std::unique_ptr<btCollisionObject>> statics_;
  std::vector<std::unique_ptr<btRigidBody>> cars_;
};

void RunRaw(benchmark::State& state, bool mirror) {
  RawTraffic raw(sc::MakeTraffic(200, 1000), mirror);
  for (int i = 0; i < kWarmTicks; ++i) raw.Tick();
  for (auto _ : state) raw.Tick();
}

void BM_PhysicsTick_RawBullet(benchmark::State& state) { RunRaw(state, true); }
BENCHMARK(BM_PhysicsTick_RawBullet)->Unit(benchmark::kMicrosecond)->Iterations(kTimedTicks);

void BM_PhysicsTick_RawBulletDefaults(benchmark::State& state) { RunRaw(state, false); }
BENCHMARK(BM_PhysicsTick_RawBulletDefaults)->Unit(benchmark::kMicrosecond)->Iterations(kTimedTicks);

void BM_PhysicsService_StaticCity(benchmark::State& state) {
  sc::World world;
  sc::InstallPhysics(world);
  for (sc::Vec3 p : sc::MakeNodeCity(10000, 2000).nodes) {
    sc::SceneObject& node = world.CreateObject("node");
    node.SetPosition(p);
    node.AddComponent<sc::SphereCollider>()->SetTrigger(true);
  }
  for (int i = 0; i < kWarmTicks; ++i) world.Step(kTick);
  for (auto _ : state) world.Step(kTick);
}
BENCHMARK(BM_PhysicsService_StaticCity)->Unit(benchmark::kMicrosecond);

}  // namespace
