// On-screen controls drawn like a phone's and usable with the mouse: a stick in the bottom
// left (the "Horizontal" / "Vertical" axes, added to the keys) and buttons in the bottom
// right (Fire -> "Fire1", Q -> "Q", Run -> "CrossHairRun", held while pressed). Laid out
// in a 1280 × 720 reference frame scaled to the window. Draw inside the game layer.
#pragma once

#include <imgui.h>

#include "app/window/input_map.h"

namespace sc::app {

class TouchControls {
 public:
  explicit TouchControls(InputMapper& mapper) : mapper_(mapper) {}

  void Draw(float screenWidth, float screenHeight);
  // The mouse was over a control in the last Draw.
  bool PointerOverUi() const { return pointerOver_; }
  void SetVisible(bool visible) { visible_ = visible; }
  bool Visible() const { return visible_; }

 private:
  struct Pad {
    const char* label;
    const InputSink::ButtonChannel* channel;
    float x, y, radius;  // reference units from the bottom-right corner
    bool held = false;
  };
  void DrawStick(ImDrawList& draw, float scale, float height);
  void DrawPad(ImDrawList& draw, Pad& pad, float scale, float width, float height);

  InputMapper& mapper_;
  Pad pads_[3] = {{"Fire", &mapper_.Fire(), 130, 140, 62},
                  {"Q", &mapper_.QButton(), 270, 95, 42},
                  {"Run", &mapper_.Run(), 115, 285, 42}};
  bool stickHeld_ = false;
  bool pointerOver_ = false;
  bool visible_ = true;
};

}  // namespace sc::app
