// Turns elapsed real time into whole game frames of a fixed length.
#pragma once

namespace sc::app {

class FramePacer {
 public:
  // `fps` frames per real second (1..1000); at most `maxFramesPerCall` frames come due per
  // Advance, so a stall (a window drag, a debugger) never turns into a burst of catch-up.
  FramePacer(double fps, int maxFramesPerCall);

  // Adds `realSeconds` (negative counts as 0) and returns how many frames are due now.
  // Time owed beyond the cap is dropped.
  int Advance(double realSeconds);
  // Forgets the time owed, e.g. after the window was minimised.
  void Reset() { owed_ = 0; }
  double FrameSeconds() const { return frame_; }

 private:
  double frame_;
  int max_;
  double owed_ = 0;
};

}  // namespace sc::app
