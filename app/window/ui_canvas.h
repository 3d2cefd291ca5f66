// The game's UI model drawn with ImGui over the 3D view: every active screen-space canvas
// in sortingOrder, scaled to the window from its reference resolution (1280 × 720 by
// default), its elements in hierarchy order (later siblings on top) with their rectangles,
// own scale about their pivot, canvas-group alpha and active flags. An element without a
// RectTransform fills its parent's rectangle. Rotations of UI elements are not drawn.
// World-space canvases are left out.
#pragma once

#include <vector>

#include "app/window/imgui_layer.h"
#include "app/window/input_sink.h"
#include "app/window/pointer_hold.h"
#include "app/window/ui_controls.h"
#include "app/window/ui_element.h"
#include "app/window/ui_graphics.h"
#include "engine/scene/runtime.h"
#include "engine/ui/canvas.h"

namespace sc::app {

class UiCanvasLayer {
 public:
  UiCanvasLayer(Runtime& runtime, InputSink& sink, const UiFonts& fonts);

  // Inside the game layer (below); `screen` is the drawable in pixels.
  void Draw(Vec2 screen);
  // The mouse was over an element that stops taps (a raycast target or a control).
  bool PointerOverUi() const { return pointerOverUi_; }
  // Lets go of a held press-and-hold element (the window lost focus).
  void ReleasePointer() { hold_.Release(); }

 private:
  void CollectCanvases();
  void DrawCanvas(const Canvas& canvas, Vec2 screen);
  void DrawTree(SceneObject& o, const UiRect& parentRect, const CanvasToScreen& map);
  void DrawElement(SceneObject& o, const UiElement& e);

  Runtime& rt_;
  UiGraphics graphics_;
  UiControls controls_;
  PointerHold hold_;
  ImDrawList* draw_ = nullptr;
  std::vector<Canvas*> canvases_;
  bool pointerOverUi_ = false;
};

// The full-screen, see-through ImGui window that holds the game's UI and the touch
// controls. One window for both, because ImGui hovers only the topmost window under the
// mouse. Tool windows (inspector, dialogs) open above it.
void BeginGameLayer(Vec2 screen);
void EndGameLayer();

}  // namespace sc::app
