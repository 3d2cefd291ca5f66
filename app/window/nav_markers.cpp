/*
 * Collects the scene's navigation elements, then draws a diamond and a distance label for each one
 * that is active and in range. PlaceMarker finds the spot from the camera matrices, working in
 * offsets from the screen's centre, and pulls places outside the view back to the edge. The
 * element pointers are gathered afresh in each Draw and are not used beyond it.
 */
#include "app/window/nav_markers.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace sc::app {
namespace {

constexpr float kMarkerRadius = 9;  // px
constexpr float kEdgeMargin = 28;   // px: room for the distance label
constexpr float kNearest = 1e-3f;   // m in front of the camera: nearer counts as behind
// The limit for an axis without offset, so that the other axis decides the scale.
constexpr float kFar = 1e9f;
constexpr ImU32 kMarkerFill = IM_COL32(255, 200, 40, 230);
constexpr ImU32 kMarkerEdge = IM_COL32(30, 30, 30, 230);

}  // namespace

MarkerSpot PlaceMarker(const Mat4& view, const Mat4& projection, Vec3 world, Vec2 screen,
                       float margin) {
  MarkerSpot spot;
  Vec3 eye = view.TransformPoint(world);
  float dx = eye.x, dy = -eye.y;  // behind the camera: towards the side it lies on
  // Points behind the camera skip the projection, since dividing by a negative depth would mirror
  // them.
  if (eye.z > kNearest) {
    Vec3 ndc = projection.TransformPoint(eye);
    // Clip space y grows upwards, the screen's downwards.
    dx = ndc.x * screen.x * 0.5f;
    dy = -ndc.y * screen.y * 0.5f;
    spot.onScreen = std::fabs(ndc.x) <= 1 && std::fabs(ndc.y) <= 1;
  }
  if (!spot.onScreen) {
    if (dx == 0 && dy == 0) dy = 1;  // straight behind: at the bottom
    float halfW = std::max(screen.x * 0.5f - margin, 1.0f);
    float halfH = std::max(screen.y * 0.5f - margin, 1.0f);
    // The smaller scale makes the offset touch the nearer edge with its direction kept. On
    // 1280x720 with margin 28 the halves are 612 and 332: offset (1224, 166) gives min(0.5, 2), so
    // (612, 83).
    float t =
        std::min(dx != 0 ? halfW / std::fabs(dx) : kFar, dy != 0 ? halfH / std::fabs(dy) : kFar);
    dx *= t;
    dy *= t;
  }
  spot.pos = {screen.x * 0.5f + dx, screen.y * 0.5f + dy};
  return spot;
}

void NavMarkers::Draw(const World& world, const DrawList& scene, Vec2 screen, ImDrawList& draw) {
  elements_.clear();
  world.ForEachObject(
      [&](SceneObject& o) {
        if (auto* e = o.GetComponent<pkg::HudNavigationElement>()) elements_.push_back(e);
      },
      false);
  // Also guards the aspect ratio below against a zero height.
  if (elements_.empty() || screen.x <= 0 || screen.y <= 0) return;
  Mat4 view = scene.ViewMatrix();
  Mat4 projection = scene.ProjectionMatrix(screen.x / screen.y);
  char label[32];
  for (const pkg::HudNavigationElement* e : elements_) {
    if (!e->IsActiveAndEnabled() || !e->IsInRange()) continue;
    MarkerSpot spot = PlaceMarker(view, projection, e->Object().Position(), screen, kEdgeMargin);
    ImVec2 c(spot.pos.x, spot.pos.y);
    const float r = kMarkerRadius;
    draw.AddQuadFilled(ImVec2(c.x, c.y - r), ImVec2(c.x + r, c.y), ImVec2(c.x, c.y + r),
                       ImVec2(c.x - r, c.y), kMarkerFill);
    draw.AddQuad(ImVec2(c.x, c.y - r), ImVec2(c.x + r, c.y), ImVec2(c.x, c.y + r),
                 ImVec2(c.x - r, c.y), kMarkerEdge, 1.5f);
    std::snprintf(label, sizeof label, "%.0f m", e->DistanceToPlayer());
    ImVec2 size = ImGui::CalcTextSize(label);
    ImVec2 at(c.x - size.x * 0.5f, c.y + r + 2);
    draw.AddRectFilled(ImVec2(at.x - 3, at.y - 1), ImVec2(at.x + size.x + 3, at.y + size.y + 1),
                       IM_COL32(0, 0, 0, 140), 3);
    draw.AddText(at, IM_COL32(255, 255, 255, 240), label);
  }
}

}  // namespace sc::app
