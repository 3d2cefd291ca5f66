// The window's own overlay: frame time in the top-right corner (a debug aid, drawn only
// when asked for), and the input mapping (F2). Both are drawn with ImGui inside a frame.
#pragma once

namespace sc::app {

class Hud {
 public:
  // Real seconds since the previous rendered frame; smoothed for display.
  void Tick(double realSeconds);
  void Draw(long gameFrames, bool showFrameTime, bool showMapping) const;
  double SmoothedMilliseconds() const { return smoothedMs_; }

 private:
  void DrawMapping() const;

  double smoothedMs_ = 0;
};

}  // namespace sc::app
