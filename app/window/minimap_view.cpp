#include "app/window/minimap_view.h"

#include <cmath>

#include <algorithm>

#include "app/window/surface_look.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/line_renderer.h"
#include "engine/render/renderer.h"

namespace sc::app {
namespace {

// As parts of the window's height: 180 px and 108 px in a 720 px window. The top offset
// keeps the inset clear of a top banner.
constexpr float kInsetSize = 0.25f;
constexpr float kInsetTop =
    0.36f;  // share of the height: clear of the HUD bars above, the stick and pedals below
constexpr float kInsetMargin = 12;         // px from the window's left edge
constexpr float kViewHalfAngle = 0.5236f;  // 30°: what a camera `height` up sees either side
constexpr int kGatherEveryFrames = 120;    // static boxes rarely change
constexpr int kSearchEveryFrames = 30;
constexpr float kLowestBox = 1.5f;       // m tall
constexpr float kHighestGround = 0.5f;   // m tall: slabs, roads and kerbs
constexpr float kSmallestFootprint = 4;  // m²: lamps, trees and props stay off the map
constexpr ImU32 kBackground = IM_COL32(20, 24, 30, 190);
constexpr ImU32 kBoxFill = IM_COL32(150, 160, 175, 200);
constexpr ImU32 kRoute = IM_COL32(60, 170, 255, 255);
constexpr ImU32 kArrow = IM_COL32(255, 90, 60, 255);

bool HasBody(const SceneObject& o) {
  for (const SceneObject* p = &o; p; p = p->Parent()) {
    if (p->GetComponent<RigidBody>()) return true;
  }
  return false;
}

ImVec2 Im(Vec2 v) { return {v.x, v.y}; }

ImU32 MapColor(Color c, bool standing) {
  // Buildings a little lighter than they look from the street, the ground a little darker,
  // so blocks stand out from the roads.
  const float k = standing ? 1.1f : 0.8f;
  auto channel = [k](float v) { return static_cast<int>(std::clamp(v * k, 0.0f, 1.0f) * 255); };
  return IM_COL32(channel(c.r), channel(c.g), channel(c.b), 235);
}

// What a renderer adds to the map: a box shape under no body, with a real footprint.
bool AddRendererBox(const Renderer& r, std::vector<MinimapView::Box>& out) {
  if (!r.IsVisible() || r.shape != RenderShape::Box || HasBody(r.Object())) return false;
  const Bounds b = r.WorldBounds();
  if (b.size.x * b.size.z < kSmallestFootprint) return false;
  const bool standing = b.size.y >= kLowestBox;
  if (!standing && b.size.y > kHighestGround) return false;
  const std::string& name = r.Material().empty() ? r.Object().Tag() : r.Material();
  out.push_back({b.Min(), b.Max(), MapColor(LookForMaterial(name).color, standing), standing});
  return true;
}

}  // namespace

MinimapFrame MinimapFrame::Make(const SceneObject& target, bool rotate, Vec2 centre,
                                float pixelsPerMetre) {
  MinimapFrame f;
  f.centre = centre;
  f.pixelsPerMetre = pixelsPerMetre;
  f.origin = target.Position();
  Vec3 ahead = target.Forward();
  float len = std::sqrt(ahead.x * ahead.x + ahead.z * ahead.z);
  if (rotate && len > 1e-4f) {
    f.forward = {ahead.x / len, ahead.z / len};
    // Seen from above with +x right and +z up the page, right of the heading is (z, -x).
    f.right = {f.forward.y, -f.forward.x};
  }
  return f;
}

Vec2 MinimapFrame::Map(Vec3 world) const {
  float dx = world.x - origin.x, dz = world.z - origin.z;
  float across = dx * right.x + dz * right.y;
  float along = dx * forward.x + dz * forward.y;
  return {centre.x + across * pixelsPerMetre, centre.y - along * pixelsPerMetre};
}

MinimapView::MinimapView(const Registry& registry) {
  if (const TypeInfo* gps = registry.Find("GpsHandler")) {
    gpsInstance_ = gps->FindStatic("instance");
    gpsLine_ = gps->FindField("lineRenderer");
  }
}

pkg::Minimap* MinimapView::FindMinimap(const World& world) {
  pkg::Minimap* m = minimap_.Get();
  if (m && m->IsActiveAndEnabled()) return m;
  // The search walks the scene: while there is no minimap, look again only now and then.
  if (--framesToSearch_ > 0) return nullptr;
  framesToSearch_ = kSearchEveryFrames;
  m = world.FindFirstOfType<pkg::Minimap>();
  minimap_ = m;
  if (m) framesToGather_ = 0;  // a new scene: its boxes now
  return m;
}

void MinimapView::GatherBoxes(const World& world) {
  boxes_.clear();
  world.ForEachObject(
      [&](SceneObject& o) {
        bool shown = false;
        renderers_.clear();
        o.GetComponents<Renderer>(renderers_);
        for (const Renderer* r : renderers_) shown = AddRendererBox(*r, boxes_) || shown;
        if (shown) return;
        auto* c = o.GetComponent<Collider>();
        if (!c || !c->IsActiveAndEnabled() || c->IsTrigger() || HasBody(o)) return;
        Aabb b = c->GetBounds();
        // Ground slabs, roads and kerbs would cover the map: only what stands up shows.
        if (b.Size().y < kLowestBox || (b.Size().x <= 0 && b.Size().z <= 0)) return;
        boxes_.push_back({b.min, b.max, kBoxFill, true});
      },
      false);
  // The ground first, so buildings draw over it (in place: no allocation).
  std::partition(boxes_.begin(), boxes_.end(), [](const Box& b) { return !b.standing; });
}

void MinimapView::DrawBoxes(const MinimapFrame& frame, float reach, ImDrawList& draw) const {
  for (const Box& b : boxes_) {
    float cx = (b.min.x + b.max.x) * 0.5f - frame.origin.x;
    float cz = (b.min.z + b.max.z) * 0.5f - frame.origin.z;
    float half = std::fmax(b.max.x - b.min.x, b.max.z - b.min.z);
    if (std::fabs(cx) > reach + half || std::fabs(cz) > reach + half) continue;
    ImVec2 a = Im(frame.Map({b.min.x, 0, b.min.z})), c = Im(frame.Map({b.max.x, 0, b.min.z}));
    ImVec2 d = Im(frame.Map({b.max.x, 0, b.max.z})), e = Im(frame.Map({b.min.x, 0, b.max.z}));
    draw.AddQuadFilled(a, c, d, e, b.color);
  }
}

void MinimapView::DrawRoute(const MinimapFrame& frame, ImDrawList& draw) const {
  if (!gpsInstance_ || !gpsLine_) return;
  Value instance = gpsInstance_->get();
  const auto* handler = instance.As<Ref<Component>>();
  if (!handler || !*handler) return;
  Value lineValue = gpsLine_->get(**handler);
  const auto* lineRef = lineValue.As<Ref<Component>>();
  const auto* line = lineRef ? dynamic_cast<const LineRenderer*>(lineRef->Get()) : nullptr;
  if (!line || !line->IsActiveAndEnabled() || line->PositionCount() < 2) return;
  ImVec2 prev = Im(frame.Map(line->WorldPosition(0)));
  for (int i = 1; i < line->PositionCount(); ++i) {
    ImVec2 next = Im(frame.Map(line->WorldPosition(i)));
    draw.AddLine(prev, next, kRoute, 3);
    prev = next;
  }
}

void MinimapView::Draw(const World& world, Vec2 screen, ImDrawList& draw) {
  pkg::Minimap* minimap = FindMinimap(world);
  SceneObject* target = minimap ? minimap->Target() : nullptr;
  float size = kInsetSize * screen.y;
  if (!target || screen.x < size * 2) return;
  if (--framesToGather_ <= 0) {
    GatherBoxes(world);
    framesToGather_ = kGatherEveryFrames;
  }
  ImVec2 lo(kInsetMargin, kInsetTop * screen.y);
  ImVec2 hi(lo.x + size, lo.y + size);
  float reach = std::fmax(minimap->height, 1.0f) * std::tan(kViewHalfAngle);  // m, centre to edge
  Vec2 centre{(lo.x + hi.x) * 0.5f, (lo.y + hi.y) * 0.5f};
  MinimapFrame frame =
      MinimapFrame::Make(*target, minimap->rotateWithTarget, centre, size * 0.5f / reach);
  draw.AddRectFilled(lo, hi, kBackground, 4);
  draw.PushClipRect(lo, hi, true);
  DrawBoxes(frame, reach, draw);
  DrawRoute(frame, draw);
  draw.PopClipRect();
  // The target's arrow: its heading is up when the map turns with it.
  Vec3 ahead = target->Position() + target->Forward() * (9 / frame.pixelsPerMetre);
  Vec2 tip = frame.Map(ahead);
  Vec2 dir{tip.x - centre.x, tip.y - centre.y};
  Vec2 side{-dir.y * 0.6f, dir.x * 0.6f};
  draw.AddTriangleFilled(
      Im(tip), ImVec2(centre.x - dir.x * 0.5f + side.x, centre.y - dir.y * 0.5f + side.y),
      ImVec2(centre.x - dir.x * 0.5f - side.x, centre.y - dir.y * 0.5f - side.y), kArrow);
  draw.AddRect(lo, hi, IM_COL32(255, 255, 255, 120), 4, 0, 1.5f);
}

}  // namespace sc::app
