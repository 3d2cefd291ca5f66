// The rope's wobble: a damped spring on one float. Update pulls `value` towards `target` with
// `strength` and brakes it with `damper`; the rope reads `Value` as the height of its waves,
// so a fresh shot starts with a kick (`velocity`) and settles to a straight line.
#pragma once

namespace sc::game {

class Spring {
 public:
  float strength = 0;
  float damper = 0;
  float target = 0;
  float velocity = 0;
  float value = 0;

  // dt in seconds.
  void Update(float deltaTime) {
    velocity += (strength * (target - value) - velocity * damper) * deltaTime;
    value += velocity * deltaTime;
  }
  void Reset() {
    velocity = 0;
    value = 0;
  }
  void SetValue(float v) { value = v; }
  void SetTarget(float v) { target = v; }
  void SetDamper(float v) { damper = v; }
  void SetStrength(float v) { strength = v; }
  void SetVelocity(float v) { velocity = v; }
  float Value() const { return value; }
};

}  // namespace sc::game
