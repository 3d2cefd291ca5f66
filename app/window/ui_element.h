// One UI element as the canvas layer hands it to the drawing and control code: its object,
// its rectangle in canvas units and on screen, and the alpha of its canvas groups.
#pragma once

#include <imgui.h>

#include "engine/core/scene_object.h"
#include "engine/ui/rect_transform.h"

namespace sc::app {

// Canvas space (units, +y up) to screen pixels (+y down): x' = ax·x + bx, y' = ay·y + by.
struct CanvasToScreen {
  float ax = 1, bx = 0, ay = -1, by = 0;
  ImVec2 Map(Vec2 p) const { return {ax * p.x + bx, ay * p.y + by}; }
  // Then scales by `k` about `pivot` (canvas units) first, as a child's own scale does.
  CanvasToScreen ScaledAbout(Vec2 pivot, Vec2 k) const {
    return {ax * k.x, ax * (pivot.x - pivot.x * k.x) + bx, ay * k.y,
            ay * (pivot.y - pivot.y * k.y) + by};
  }
  float PixelsPerUnit() const { return ay < 0 ? -ay : ay; }
};

struct UiElement {
  SceneObject* object = nullptr;
  UiRect rect;      // canvas units, unscaled
  ImVec2 min, max;  // screen pixels, top-left and bottom-right
  float alpha = 1;  // canvas groups' product
  float pixelsPerUnit = 1;
  bool Hovered() const { return ImGui::IsMouseHoveringRect(min, max, false); }
};

// Corner rounding in pixels for a face: `cornerRadius` canvas units, but none for thin
// strips (bars and lines) or a face that fills the screen (its corners are the screen's).
inline float FaceRounding(const UiElement& e, float cornerRadius) {
  float w = e.max.x - e.min.x, h = e.max.y - e.min.y;
  float smaller = w < h ? w : h;
  ImVec2 screen = ImGui::GetIO().DisplaySize;
  bool fills = e.min.x <= 0.5f && e.min.y <= 0.5f && e.max.x >= screen.x - 0.5f &&
               e.max.y >= screen.y - 0.5f;
  if (smaller < 12 || fills) return 0;
  float r = cornerRadius * e.pixelsPerUnit;
  return r < smaller * 0.2f ? r : smaller * 0.2f;
}

inline ImU32 ToImColor(Color c, float alpha) {
  return ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, c.a * alpha));
}

}  // namespace sc::app
