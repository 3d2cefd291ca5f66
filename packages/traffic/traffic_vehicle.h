// A traffic car: it drives a loop of waypoints (street markers) at `cruiseSpeed`, turning
// towards the next one at `turnSpeed`, and slows to a stop when something solid stands
// within `brakeDistance` ahead of its bumper (a car in front, a pedestrian, the player).
// `Deactivate` takes it off the street (the object hides); a hidden car does nothing.
#pragma once

#include <vector>

#include "engine/core/core.h"

namespace sc::pkg {

class TrafficVehicle : public Component {
  SC_COMPONENT(TrafficVehicle, Component)
 public:
  std::vector<Ref<SceneObject>> waypoints;
  int currentWaypoint = 0;
  float cruiseSpeed = 9;      // m/s
  float acceleration = 4;     // m/s²
  float brakeDistance = 7;    // m ahead of the bumper
  float bumper = 2.4f;        // m from the car's centre to its front
  float turnSpeed = 90;       // degrees per second
  float arriveRadius = 2.5f;  // m: a waypoint this close counts as reached

  float Speed() const { return speed_; }
  bool IsBlocked() const { return blocked_; }
  void Deactivate();

  void FixedUpdate() override;

  static void Describe(TypeBuilder<TrafficVehicle>& t);

 private:
  bool SomethingAhead() const;
  float speed_ = 0;
  bool blocked_ = false;
};

void RegisterTraffic(Registry& registry);

}  // namespace sc::pkg
