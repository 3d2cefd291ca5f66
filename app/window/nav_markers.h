// HUD navigation markers over the 3D view: for every navigation element within its range,
// a small diamond at the element's place on screen with its distance in metres. A place
// off screen or behind the camera puts its marker on the screen's edge, in the direction
// the player would turn to see it. Drawn under the game's UI.
#pragma once

#include <vector>

#include <imgui.h>

#include "app/window/draw_list.h"
#include "engine/core/world.h"
#include "packages/hud_navigation/hud_navigation.h"

namespace sc::app {

struct MarkerSpot {
  Vec2 pos;  // screen pixels, from the top left
  bool onScreen = false;
};

// Where the marker of world point `world` goes on a `screen`-sized view (pixels), kept
// `margin` pixels inside the edges when it is clamped there.
MarkerSpot PlaceMarker(const Mat4& view, const Mat4& projection, Vec3 world, Vec2 screen,
                       float margin);

class NavMarkers {
 public:
  void Draw(const World& world, const DrawList& scene, Vec2 screen, ImDrawList& draw);

 private:
  std::vector<pkg::HudNavigationElement*> elements_;  // reused every frame
};

}  // namespace sc::app
