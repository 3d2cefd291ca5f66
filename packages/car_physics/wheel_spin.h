// The visible wheel of a car: it rolls with the ground the car covers and, on a steering
// wheel, turns with the car's steering input. Purely a look: it rotates its own object and
// nothing reads it back.
//
// The roll comes from how far the car's object moved along its own forward axis since the
// last frame (so AI, traffic and scripted cars roll too), divided by `radius`. The axle is
// the object's local y axis as it rests (a cylinder laid on its side), so the wheel's rest
// rotation is kept and the roll turns about that axle. Steering turns about the car's up
// axis by `steer` × the car controller's maxSteerAngle (the controller's input), for
// wheels with `steers`; a car without a controller only rolls. The car is the nearest
// CarController in the parents, else the parent object.
#pragma once

#include "engine/core/core.h"
#include "packages/car_physics/car_controller.h"

namespace sc::pkg {

class WheelSpin : public Component {
  SC_COMPONENT(WheelSpin, Component)
 public:
  Ref<CarController> car;
  float radius = 0.35f;  // metres
  bool steers = false;

  // Degrees rolled so far (0..360) and the current steering angle.
  float RollDegrees() const { return roll_; }
  float SteerDegrees() const { return steer_; }

  void Start() override;
  void LateUpdate() override;

  static void Describe(TypeBuilder<WheelSpin>& t) {
    SC_FIELD(t, car);
    SC_FIELD(t, radius);
    SC_FIELD(t, steers);
  }

 private:
  SceneObject* Body() const;

  Quat rest_;
  Vec3 lastPosition_;
  float roll_ = 0;
  float steer_ = 0;
  bool started_ = false;
};

}  // namespace sc::pkg
