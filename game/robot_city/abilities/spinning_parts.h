// Spinning parts of the robots and props: a free rotation, a turntable about the world up
// axis, and a wheel stepping a fixed 10 degrees a frame.
#pragma once

#include "engine/core/core.h"

namespace sc::game {

class GenericRotation : public sc::Component {
  SC_COMPONENT(GenericRotation, sc::Component)

 public:
  sc::Vec3 RotationTransform;  // axis weights
  float RotationSpeed = 0;     // degrees per second per unit of axis weight

  void Update() override;

  static void Describe(sc::TypeBuilder<GenericRotation>& t) {
    SC_FIELD(t, RotationTransform);
    SC_FIELD(t, RotationSpeed);
  }
};

class RotatorX : public sc::Component {
  SC_COMPONENT(RotatorX, sc::Component)

 public:
  float rotationVelocityZ = 100;  // degrees per second about the world up axis

  void Update() override;

  static void Describe(sc::TypeBuilder<RotatorX>& t) { SC_FIELD(t, rotationVelocityZ); }
};

class wheelRotation : public sc::Component {
  SC_COMPONENT(wheelRotation, sc::Component)

 public:
  static constexpr float kStep = 10;  // degrees per frame

  void Update() override;

  static void Describe(sc::TypeBuilder<wheelRotation>&) {}
};

}  // namespace sc::game
