#include "app/window/scene_collect.h"

#include <cmath>

#include "app/window/collider_shapes.h"
#include "app/window/name_color.h"
#include "app/window/particle_draw.h"
#include "app/window/surface_look.h"
#include "engine/core/scene_object.h"
#include "engine/platform/device.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace sc::app {
namespace {

constexpr float kAxisCross = 0.5f;  // metres

void AddAxisCross(const SceneObject& o, DrawList& out) {
  Vec3 p = o.Position();
  Quat q = o.Rotation();
  out.AddLine(p, p + (q * Vec3::Right()) * kAxisCross, {0.9f, 0.25f, 0.2f, 1});
  out.AddLine(p, p + (q * Vec3::Up()) * kAxisCross, {0.3f, 0.85f, 0.3f, 1});
  out.AddLine(p, p + (q * Vec3::Forward()) * kAxisCross, {0.3f, 0.45f, 0.95f, 1});
}

// Alpha is set to 1 whatever the tint holds, so a see-through tint still gives an opaque shape.
Color Tinted(Color base, Color tint) {
  return {base.r * tint.r, base.g * tint.g, base.b * tint.b, 1};
}

void AddRenderer(const Renderer& r, DrawList& out) {
  const SceneObject& o = r.Object();
  const std::string& name = r.Material().empty() ? o.Tag() : r.Material();
  const SurfaceLook look = LookForMaterial(name);
  Color color = Tinted(look.color, r.color);
  const std::size_t first = out.items.size();
  Vec3 centre = o.TransformPoint(r.center);
  Quat q = o.Rotation();
  Vec3 s = o.LossyScale();
  switch (r.shape) {
    case RenderShape::Sphere: {
      float d = r.size.x * std::fmax(std::fabs(s.x), std::fmax(std::fabs(s.y), std::fabs(s.z)));
      out.AddShape(ShapeKind::Sphere, centre, q, {d, d, d}, color);
      break;
    }
    case RenderShape::Capsule: {
      float radius = 0.5f * r.size.x * std::fmax(std::fabs(s.x), std::fabs(s.z));
      out.AddCapsule(centre, q, radius, r.size.y * std::fabs(s.y), color);
      break;
    }
    case RenderShape::Cylinder:
      out.AddShape(ShapeKind::Cylinder, centre, q, Scale(r.size, s), color);
      break;
    case RenderShape::Box:
    case RenderShape::Mesh:  // a mesh shows as its bounds
      out.AddShape(ShapeKind::Cube, centre, q, Scale(r.size, s), color);
      break;
  }
  for (std::size_t i = first; i < out.items.size(); ++i) {
    out.items[i].surface = look.surface;
    out.items[i].castShadow = r.castShadows && look.surface != Surface::Glow;
  }
}

// Narrower than this a line stays a hairline; wider, each segment is a glowing beam as wide
// as the line, so lasers, tracers and routes read at a distance.
constexpr float kBeamWidth = 0.03f;  // metres

// A wide line lies flat (a route or a skid mark on the road); a narrow one is as thick as it
// is wide.
constexpr float kRoundBeam = 0.2f;  // metres: up to this wide, square in section
constexpr float kFlatBeam = 0.04f;  // metres: the thickness of wider ones

void AddBeam(Vec3 a, Vec3 b, float width, Color color, DrawList& out) {
  const Vec3 d = b - a;
  const float length = d.Length();
  if (length < 1e-4f) return;
  out.AddShape(ShapeKind::Cube, (a + b) * 0.5f, Quat::LookRotation(d / length, Vec3::Up()),
               {width, width <= kRoundBeam ? width : kFlatBeam, length}, color);
  out.items.back().surface = Surface::Glow;
  out.items.back().castShadow = false;
}

void AddLineRenderer(const LineRenderer& l, DrawList& out) {
  int n = l.PositionCount();
  if (n < 2) return;
  // A line with a material takes its look's colour under its own start and end colours.
  const Color paint = l.materials.empty() || l.materials[0].empty()
                          ? Color::White()
                          : LookForMaterial(l.materials[0]).color;
  int segments = l.loop ? n : n - 1;
  for (int i = 0; i < segments; ++i) {
    float t0 = static_cast<float>(i) / static_cast<float>(n - 1);
    float t1 = static_cast<float>(i + 1) / static_cast<float>(n - 1);
    const Vec3 a = l.WorldPosition(i), b = l.WorldPosition((i + 1) % n);
    const Color c0 = Tinted(paint, Lerp(l.startColor, l.endColor, t0));
    const Color c1 = Tinted(paint, Lerp(l.startColor, l.endColor, t1));
    const float width = l.startWidth + (l.endWidth - l.startWidth) * 0.5f * (t0 + t1);
    if (width >= kBeamWidth) {
      AddBeam(a, b, width, Lerp(c0, c1, 0.5f), out);
      continue;
    }
    out.lines.push_back({a, c0});
    out.lines.push_back({b, c1});
  }
}

void UseCamera(const Camera& c, DrawList& out) {
  const SceneObject& o = c.Object();
  out.camera.position = o.Position();
  out.camera.rotation = o.Rotation();
  out.camera.fovY = c.fieldOfView;
  out.camera.zNear = c.nearClipPlane;
  out.camera.zFar = c.farClipPlane;
  out.camera.orthographic = c.orthographic;
  out.camera.orthoSize = c.orthographicSize;
  out.camera.background = c.backgroundColor;
}

void UseLight(const Light& l, DrawList& out) {
  out.light.direction = l.Object().Forward();
  out.light.color = l.color;
  out.light.intensity = l.intensity;
}

// True when a direct child shows a renderer: the object is a composed model's root.
bool ModelBelow(const SceneObject& o) {
  for (const SceneObject* child : o.Children()) {
    if (!child->ActiveSelf()) continue;
    if (const Renderer* r = child->GetComponent<Renderer>(); r && r->IsVisible()) return true;
  }
  return false;
}

// One object: what it draws, and whether it is the first camera or light.
struct Visit {
  DrawList& out;
  std::vector<Renderer*>& renderers;
  bool debug = false;
  bool haveCamera = false;
  bool haveLight = false;

  void operator()(SceneObject& o) {
    bool drew = false;
    renderers.clear();
    o.GetComponents<Renderer>(renderers);
    for (const Renderer* r : renderers) {
      if (r->IsVisible()) AddRenderer(*r, out), drew = true;
    }
    // A collider under a visible renderer would only fight it for the same pixels; so would
    // one around a composed model whose parts hang below it. A renderer switched off says
    // the object is meant unseen (a fighter whose figure draws it, its head marker).
    if (renderers.empty() && !ModelBelow(o)) drew = AddColliderShapes(o, debug, out);
    if (auto* l = o.GetComponent<LineRenderer>(); l && l->IsActiveAndEnabled()) {
      AddLineRenderer(*l, out);
      drew = true;
    }
    if (auto* p = o.GetComponent<ParticleSystem>(); p && p->IsActiveAndEnabled()) {
      AddParticles(*p, out);
    }
    if (auto* c = o.GetComponent<Camera>(); c && !haveCamera && c->IsActiveAndEnabled()) {
      UseCamera(*c, out);
      haveCamera = drew = true;
    }
    if (auto* l = o.GetComponent<Light>();
        l && !haveLight && l->IsActiveAndEnabled() && l->type == LightType::Directional) {
      UseLight(*l, out);
      haveLight = true;
    }
    // UI objects live on the canvas, not in the world: no cross for them.
    if (debug && !drew && !o.GetComponent<RectTransform>() && !o.GetComponent<Canvas>()) {
      AddAxisCross(o, out);
    }
  }
};

// The device's quality level shapes the light, so a player who changes the graphics setting
// sees it: the lowest levels are lit flat without shadows, Medium and High shade and cast
// shadows as the light says, and above High the shading is deeper.
void ApplyQuality(int level, DrawList& out) {
  constexpr int kMedium = 2;
  constexpr int kHigh = 3;
  ViewLight& light = out.light;
  if (level < kMedium) {
    light.intensity *= 0.25f;
    light.ambient = {0.8f, 0.8f, 0.82f, 1};
    out.shadows = false;
  } else if (level > kHigh) {
    light.intensity *= 1.15f;
    light.ambient = {0.22f, 0.24f, 0.3f, 1};
  }
}

}  // namespace

void SceneCollector::Collect(const World& world, DrawList& out) {
  out.Clear();
  out.grid = debug_;
  Visit visit{out, renderers_, debug_};
  world.ForEachObject(visit, false);
  if (const Device* device = world.GetService<Device>()) ApplyQuality(device->QualityLevel(), out);
}

}  // namespace sc::app
