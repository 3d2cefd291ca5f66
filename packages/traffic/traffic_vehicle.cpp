/*
 * Drives a car round its waypoints by setting its pose directly in the fixed step. Each step takes
 * the flat direction to the current waypoint, looks for an obstacle, eases the speed, turns, and
 * then moves along the new heading. The speed carries over between steps, so stops and starts are
 * gradual.
 */
#include "packages/traffic/traffic_vehicle.h"

#include <cmath>

#include "engine/physics/collider.h"
#include "engine/physics/physics_service.h"

namespace sc::pkg {

void TrafficVehicle::Describe(TypeBuilder<TrafficVehicle>& t) {
  SC_FIELD(t, waypoints);
  SC_FIELD(t, currentWaypoint);
  SC_FIELD(t, cruiseSpeed);
  SC_FIELD(t, acceleration);
  SC_FIELD(t, brakeDistance);
  SC_FIELD(t, bumper);
  SC_FIELD(t, turnSpeed);
  SC_FIELD(t, arriveRadius);
  SC_OP(t, Deactivate);
}

void TrafficVehicle::Deactivate() {
  speed_ = 0;
  Object().SetActive(false);
}

bool TrafficVehicle::SomethingAhead() const {
  const PhysicsService* physics = PhysicsService::Find(GetWorld());
  if (!physics) return false;
  const SceneObject& self = Object();
  Vec3 from = self.Position() + Vec3::Up() * 0.8f + self.Forward() * bumper;
  PhysicsHit hit;
  // Hits on the car's own child colliders do not count, nor do surfaces with a normal.y of 0.7 or
  // more, which slope less than about 45 degrees.
  if (!physics->Raycast(from, self.Forward(), brakeDistance, ~0u, false, hit)) return false;
  // The street itself (a ray grazing a ramp or kerb) does not stop traffic.
  return !(hit.collider && hit.collider->Object().IsChildOf(self)) && hit.normal.y < 0.7f;
}

void TrafficVehicle::FixedUpdate() {
  int count = static_cast<int>(waypoints.size());
  if (count == 0) return;
  if (currentWaypoint < 0 || currentWaypoint >= count) currentWaypoint = 0;
  SceneObject* next = waypoints[static_cast<size_t>(currentWaypoint)].Get();
  if (!next) return;
  float dt = GetWorld().Time().DeltaTime();
  SceneObject& self = Object();
  Vec3 to = next->Position() - self.Position();
  to.y = 0;
  // The step that reaches a waypoint only moves the index on, wrapping to 0 after the last; the
  // speed is kept for the next step.
  if (to.Length() < arriveRadius) {
    currentWaypoint = (currentWaypoint + 1) % count;
    return;
  }
  blocked_ = SomethingAhead();
  // Braking is three times as strong as speeding up: at the defaults, 9 m/s falls to 0 at 12 m/s²
  // in 0.75 s, over about 3.4 m.
  speed_ =
      MoveTowards(speed_, blocked_ ? 0.0f : cruiseSpeed, (blocked_ ? 3 : 1) * acceleration * dt);
  // Taking x before z measures the yaw from +z, so a waypoint straight along +x gives 90.
  float wantedYaw = std::atan2(to.x, to.z) / kDeg2Rad;
  float yaw = self.EulerAngles().y;
  float step = Clamp(DeltaAngle(yaw, wantedYaw), -turnSpeed * dt, turnSpeed * dt);
  if (step != 0) self.Rotate({0, step, 0}, Space::World);
  if (speed_ > 0) self.SetPosition(self.Position() + self.Forward() * (speed_ * dt));
}

void RegisterTraffic(Registry& registry) { registry.Add<TrafficVehicle>(); }

}  // namespace sc::pkg
