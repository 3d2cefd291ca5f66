// An AI driver for the CarController on the same object: it follows a path of corners with
// gas, brake and steering, as a player would, so the car keeps its physics (speed, grip,
// collisions). Each physics tick it steers at the corner it is heading for, holds
// cruiseSpeed on straights, slows towards cornerSpeed before a sharp turn (from
// brakeDistance out) and comes to rest at the last corner. A corner counts as passed
// within cornerRadius metres (ground plane). With `loop` the path starts over.
//
// Paths: SetCorners copies a path of the caller's; SetDestination plans one over the
// World's navigation mesh and plans again only once the destination has moved
// replanDistance metres and replanInterval seconds have passed, so a moving target (a
// chased player) costs a path query a few times a second at most. The corner storage is
// kept, so following paths allocates only when a path is longer than any before.
//
// With sensorLength > 0 a ray ahead of the car (from sensorOffset metres in front of its
// origin, sensorHeight up) slows it down to a stop behind whatever is in the way.
// A car pushed against a wall for stuckTime seconds (or held up by its sensor three times as
// long) backs off for a second, wheels turned the other way. Driving turns the car's
// externalController on; Stop brakes to a halt.
#pragma once

#include <vector>

#include "engine/core/core.h"
#include "engine/nav/nav_path.h"
#include "packages/car_physics/car_controller.h"

namespace sc::pkg {

class CarAIController : public Component {
  SC_COMPONENT(CarAIController, Component)
 public:
  Ref<CarController> car;    // the same object's when empty
  float cruiseSpeed = 60;    // km/h
  float cornerSpeed = 25;    // km/h through a right-angle turn
  float brakeDistance = 25;  // m
  float cornerRadius = 5;    // m
  bool loop = false;
  float replanDistance = 3;     // m
  float replanInterval = 0.3f;  // s
  float sensorLength = 0;       // m, 0 = no sensor
  float sensorOffset = 2.6f;    // m ahead of the origin
  float sensorHeight = 0.8f;    // m
  float stuckTime = 1.5f;       // s
  // Scene data: when set, the car drives to this object's position from its first frame.
  Ref<SceneObject> initialDestination;

  // Replaces the path (count >= 0). The car heads for the first corner.
  void SetCorners(const Vec3* corners, int count);
  void SetCorners(const std::vector<Vec3>& corners) {
    SetCorners(corners.data(), static_cast<int>(corners.size()));
  }
  // Plans from the car to `target` on the navigation mesh (see above). False when no path
  // could be planned; the car then keeps its current path.
  bool SetDestination(Vec3 target);
  // Forgets the path and brakes to a halt.
  void Stop();

  bool HasPath() const { return next_ < static_cast<int>(corners_.size()); }
  // The corner being driven to (== CornerCount() once the path is done).
  int NextCorner() const { return next_; }
  int CornerCount() const { return static_cast<int>(corners_.size()); }
  Vec3 Corner(int index) const { return corners_[static_cast<size_t>(index)]; }
  // Ground distance to the next corner (0 without one).
  float DistanceToNextCorner() const;

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;

  static void Describe(TypeBuilder<CarAIController>& t) {
    SC_FIELD(t, car);
    SC_FIELD(t, cruiseSpeed);
    SC_FIELD(t, cornerSpeed);
    SC_FIELD(t, brakeDistance);
    SC_FIELD(t, cornerRadius);
    SC_FIELD(t, loop);
    SC_FIELD(t, replanDistance);
    SC_FIELD(t, replanInterval);
    SC_FIELD(t, sensorLength);
    SC_FIELD(t, sensorOffset);
    SC_FIELD(t, sensorHeight);
    SC_FIELD(t, stuckTime);
    SC_FIELD(t, initialDestination);
    SC_OP(t, SetDestination);
    SC_OP(t, Stop);
  }

 private:
  void AdvanceCorners(Vec3 position);
  float DesiredSpeed(Vec3 position) const;
  float SensorLimit(float desired) const;
  void Drive(CarController& c, float wanted, float desired, float steer, float dt);

  std::vector<Vec3> corners_;
  NavPath planned_;
  int next_ = 0;
  Vec3 destination_;
  bool hasDestination_ = false;
  float sincePlan_ = 0;
  float stuck_ = 0;
  float reversing_ = 0;
  float reverseSteer_ = 0;
};

}  // namespace sc::pkg
