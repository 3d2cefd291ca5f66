// On-screen controls drawn like a phone's and usable with the mouse: a stick in the bottom
// left (the "Horizontal" / "Vertical" axes, added to the keys), a look pad on the right
// (a drag there turns the view, as any drag outside the UI does), and buttons in the
// bottom right (Fire -> "Fire1", Q -> "Q", Run -> "CrossHairRun", held while pressed).
// Which of them show is the scene's say (engine/ui/on_screen_controls.h): only those the
// active body uses, and none while a panel covers the screen. Laid out in a 1280 × 720
// reference frame scaled to the window. Draw inside the game layer.
#pragma once

#include <imgui.h>

#include "app/window/imgui_layer.h"
#include "app/window/input_map.h"
#include "app/window/ui_theme.h"
#include "engine/ui/on_screen_controls.h"

namespace sc::app {

class TouchControls {
 public:
  // The fonts and the theme must outlive the controls.
  TouchControls(InputMapper& mapper, const UiFonts& fonts, const UiTheme& theme)
      : mapper_(mapper), fonts_(fonts), theme_(theme) {}

  // `wanted`: what the scene asks for now; null hides every control (and lets go of any
  // held one).
  void Draw(float screenWidth, float screenHeight, const OnScreenControls* wanted);
  // The mouse was over a control in the last Draw.
  bool PointerOverUi() const { return pointerOver_; }

 private:
  struct Pad {
    const char* label;
    const char* input;  // the button name a body lists
    const InputSink::ButtonChannel* channel;
    float x, y, radius;  // reference units from the bottom-right corner
    bool held = false;
    bool shown = false;
  };
  void Choose(const OnScreenControls* wanted);
  void ReleaseHidden();
  void DrawStick(ImDrawList& draw, float scale, float height);
  void DrawLookPad(ImDrawList& draw, float scale, float width, float height);
  void DrawPad(ImDrawList& draw, Pad& pad, float scale, float width, float height);

  // A label in the game's font at the theme's label size (times `k`), centred on `centre`.
  void DrawLabel(ImDrawList& draw, const char* label, ImVec2 centre, float scale, float k,
                 ImU32 color) const;

  InputMapper& mapper_;
  const UiFonts& fonts_;
  const UiTheme& theme_;
  Pad pads_[3] = {{"Fire", "Fire1", &mapper_.Fire(), 130, 140, 62},
                  {"Q", "Q", &mapper_.QButton(), 270, 95, 42},
                  {"Run", "CrossHairRun", &mapper_.Run(), 260, 220, 42}};
  // The body whose list chose the pads, and the list's length then: names are matched
  // only when the body changes, not every frame.
  const OnScreenControls* chosenFor_ = nullptr;
  size_t chosenCount_ = 0;
  bool stickShown_ = false;
  bool lookShown_ = false;
  bool stickHeld_ = false;
  bool pointerOver_ = false;
};

}  // namespace sc::app
