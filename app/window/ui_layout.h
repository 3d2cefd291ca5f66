// Where the game's UI lands on a screen: every active screen-space canvas in sortingOrder,
// scaled from its reference resolution, its elements in hierarchy order (later siblings on
// top) with their rectangles, own scale about their pivot and canvas-group alpha. An
// element without a RectTransform fills its parent's rectangle. Rotations of UI elements
// are not applied; world-space canvases and nested canvases are left out.
//
// The drawing layer draws exactly this list, so a check of the list is a check of the
// screen. Elements whose alpha is 0 or that are squashed flat are not listed (their
// children may be).
#pragma once

#include <vector>

#include "app/window/ui_element.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"

namespace sc::app {

class UiLayout {
 public:
  // Fills `out` in drawing order for a screen of `screen` points; keeps its storage.
  void Collect(const World& world, Vec2 screen, std::vector<UiElement>& out);

 private:
  void CollectCanvases(const World& world);
  void Walk(SceneObject& o, const UiRect& parentRect, const CanvasToScreen& map,
            std::vector<UiElement>& out) const;

  std::vector<Canvas*> canvases_;
};

// Whether a tap on the element would be taken now: an active, enabled and interactable
// control (button, toggle, slider, input field) or press-and-hold area, under canvas
// groups that let taps through.
bool IsInteractableElement(const SceneObject& o);

}  // namespace sc::app
