// The floating combat numbers over the 3D view: every number of the scene's floating-text
// display that is drawn now, at its place in the world projected to the screen, in its
// kind's colour and size with a dark outline, leaning sideways as it rises and fading at the
// end. Numbers behind the camera or off screen are skipped. Drawn under the game's UI, so
// the HUD and the modal screens stay on top. Nothing is allocated per frame.
#pragma once

#include <imgui.h>

#include "app/window/draw_list.h"
#include "app/window/imgui_layer.h"
#include "engine/core/world.h"
#include "packages/floating_text/floating_text.h"

namespace sc::app {

class FloatingTextView {
 public:
  // The game's bold face, from the bake made for each number's size; the fonts must outlive
  // the view.
  explicit FloatingTextView(const UiFonts& fonts) : fonts_(fonts) {}

  void Draw(const World& world, const DrawList& scene, Vec2 screen, ImDrawList& draw);

 private:
  pkg::FloatingTextDisplay* FindDisplay(const World& world);
  void DrawNumber(const pkg::FloatingTextDisplay& display, const pkg::FloatingNumber& n, Vec2 at,
                  float unit, ImDrawList& draw) const;

  const UiFonts& fonts_;
  Ref<pkg::FloatingTextDisplay> display_;
  int framesToSearch_ = 0;
};

}  // namespace sc::app
