/*
 * Turns each real frame delta into scaled time and a number of whole physics ticks.
 */
#include "engine/core/clock.h"

#include <algorithm>

namespace sc {

void Clock::BeginFrame(double realDelta) {
  if (realDelta < 0) realDelta = 0;
  unscaledDelta_ = realDelta;
  unscaledTime_ += realDelta;
  delta_ = std::min(realDelta, kMaxDelta) * timeScale_;
  time_ += delta_;
  fixedAccumulator_ += delta_;
  ++frameCount_;
}

int Clock::TakeFixedTicks() {
  int ticks = 0;
  // With a 0.02 tick, 0.05 accumulated gives 2 ticks and carries 0.01 over to the next frame.
  while (fixedAccumulator_ + kEpsilon >= fixedDelta_) {
    fixedAccumulator_ -= fixedDelta_;
    ++ticks;
  }
  // The tolerance can grant a tick slightly early, which leaves a tiny negative rest.
  if (fixedAccumulator_ < 0) fixedAccumulator_ = 0;
  return ticks;
}

void Clock::BeginFixedTick() {
  inFixed_ = true;
  fixedTime_ += fixedDelta_;
}

}  // namespace sc
