#include "app/window/frame_pacer.h"

#include <cmath>

namespace sc::app {

FramePacer::FramePacer(double fps, int maxFramesPerCall)
    : frame_(1.0 / (fps > 0 ? fps : 60.0)), max_(maxFramesPerCall > 0 ? maxFramesPerCall : 1) {}

int FramePacer::Advance(double realSeconds) {
  if (realSeconds > 0) owed_ += realSeconds;
  // A hair of tolerance, so 1/60 s of real time owes exactly one frame despite rounding.
  double due = std::floor(owed_ / frame_ + 1e-6);
  if (due <= 0) return 0;
  if (due > max_) {
    owed_ = 0;
    return max_;
  }
  owed_ -= due * frame_;
  if (owed_ < 0) owed_ = 0;
  return static_cast<int>(due);
}

}  // namespace sc::app
