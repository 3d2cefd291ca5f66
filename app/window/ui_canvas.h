// The game's UI model drawn with ImGui over the 3D view, element by element as UiLayout
// places them (ui_layout.h). A tap goes where it would on a phone: to the topmost element
// under the pointer that stops taps (a raycast-target graphic or a control), and from there
// to the first control at or above it; controls under a panel are not reached through it.
// The look comes from the content's theme file, ui/theme.json (ui_theme.h).
#pragma once

#include <vector>

#include "app/window/imgui_layer.h"
#include "app/window/input_sink.h"
#include "app/window/pointer_hold.h"
#include "app/window/ui_controls.h"
#include "app/window/ui_element.h"
#include "app/window/ui_graphics.h"
#include "app/window/ui_layout.h"
#include "app/window/ui_theme.h"
#include "engine/scene/runtime.h"
#include "engine/ui/canvas.h"

namespace sc::app {

class UiCanvasLayer {
 public:
  // The fonts and the theme must outlive the layer.
  UiCanvasLayer(Runtime& runtime, InputSink& sink, const UiFonts& fonts, const UiTheme& theme);

  // Inside the game layer (below); `screen` is the drawable in pixels.
  void Draw(Vec2 screen);
  // The mouse was over an element that stops taps (a raycast target or a control).
  bool PointerOverUi() const { return pointerOverUi_; }
  // Lets go of a held press-and-hold element (the window lost focus).
  void ReleasePointer() { hold_.Release(); }

 private:
  // The control the pointer would reach now, or null.
  const SceneObject* PressTarget();
  void DrawElement(SceneObject& o, const UiElement& e);
  // The element's button, if any, takes the pointer first, so its face shows this frame's
  // state; the element's other controls come after its graphics.
  bool DoButton(SceneObject& o, const UiElement& e, FaceState& state, bool& pressed);
  void DoControls(SceneObject& o, const UiElement& e, bool tookByButton, bool pressed);
  // Where a text sits: on a face, on a disabled or pressed button (its own or its parent's).
  TextSetting SettingFor(const SceneObject& o) const;
  bool IsIcon(const std::string& sprite) const;

  Runtime& rt_;
  const UiTheme& theme_;
  UiGraphics graphics_;
  UiControls controls_;
  PointerHold hold_;
  ImDrawList* draw_ = nullptr;
  UiLayout layout_;
  std::vector<UiElement> elements_;
  const SceneObject* target_ = nullptr;
  // The last button drawn this frame: its labels (drawn right after it) sit on its face,
  // which is raised by `faceDepth_` or, pressed, sunk by it.
  const SceneObject* lastButton_ = nullptr;
  float faceDepth_ = 0;
  bool lastPressed_ = false;
  bool pointerOverUi_ = false;
};

// The full-screen, see-through ImGui window that holds the game's UI and the touch
// controls. One window for both, because ImGui hovers only the topmost window under the
// mouse. Tool windows (inspector, dialogs) open above it.
void BeginGameLayer(Vec2 screen);
void EndGameLayer();

}  // namespace sc::app
