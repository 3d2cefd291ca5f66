// The driver's inputs of one car for one tick.
#pragma once

namespace sc::pkg {

struct CarInputs {
  float gas = 0;        // 0..1
  float brake = 0;      // 0..1 (also reverses once stopped)
  float steer = 0;      // -1 (left) .. 1 (right)
  float handbrake = 0;  // 0..1
  float boost = 0;      // 0..1
};

}  // namespace sc::pkg
