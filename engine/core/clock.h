// Game time: scaled and real clocks, frame and physics-tick deltas, time scale.
// Times are in seconds. The World advances the clock once per frame with a real delta.
#pragma once

#include <cstdint>

namespace sc {

class Clock {
 public:
  // Waits compare clocks with this tolerance so that 90 frames of 1/60 s end a 1.5 s wait
  // on frame 90 even though the summed clock reads 1.4999999999999996.
  static constexpr double kEpsilon = 1e-6;
  static constexpr double kDefaultFixedDelta = 0.02;
  // A single frame never advances scaled time by more than this (a long hitch is clipped).
  static constexpr double kMaxDelta = 1.0 / 3.0;

  // Scaled delta of the current frame; inside a physics tick, the tick length.
  float DeltaTime() const { return static_cast<float>(inFixed_ ? fixedDelta_ : delta_); }
  float UnscaledDeltaTime() const { return static_cast<float>(unscaledDelta_); }
  float FixedDeltaTime() const { return static_cast<float>(fixedDelta_); }
  void SetFixedDeltaTime(double dt) { fixedDelta_ = dt > 0 ? dt : kDefaultFixedDelta; }
  // Scaled clock (inside a physics tick, the tick's own time).
  double Time() const { return inFixed_ ? fixedTime_ : time_; }
  double FrameTime() const { return time_; }
  double UnscaledTime() const { return unscaledTime_; }
  double FixedTime() const { return fixedTime_; }
  // 0 stops scaled time and physics ticks. Negative values are clamped to 0.
  float TimeScale() const { return timeScale_; }
  void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
  int64_t FrameCount() const { return frameCount_; }
  bool InFixedStep() const { return inFixed_; }

  // Frame loop use.
  void BeginFrame(double realDelta);
  // How many physics ticks this frame owes; call once per frame after BeginFrame.
  int TakeFixedTicks();
  void BeginFixedTick();
  void EndFixedTick() { inFixed_ = false; }

 private:
  double time_ = 0;
  double unscaledTime_ = 0;
  double delta_ = 0;
  double unscaledDelta_ = 0;
  double fixedDelta_ = kDefaultFixedDelta;
  double fixedTime_ = 0;
  double fixedAccumulator_ = 0;
  float timeScale_ = 1;
  int64_t frameCount_ = 0;
  bool inFixed_ = false;
};

}  // namespace sc
