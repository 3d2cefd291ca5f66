#include "app/window/scene_collect.h"

#include <cmath>

#include "app/window/collider_shapes.h"
#include "app/window/name_color.h"
#include "engine/core/scene_object.h"
#include "engine/platform/device.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/line_renderer.h"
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

Color Tinted(Color base, Color tint) {
  return {base.r * tint.r, base.g * tint.g, base.b * tint.b, 1};
}

void AddRenderer(const Renderer& r, DrawList& out) {
  const SceneObject& o = r.Object();
  const std::string& name = r.Material().empty() ? o.Tag() : r.Material();
  Color color = Tinted(ColorForName(name), r.color);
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
    case RenderShape::Box:
    case RenderShape::Mesh:  // a mesh shows as its bounds
      out.AddShape(ShapeKind::Cube, centre, q, Scale(r.size, s), color);
      break;
  }
}

void AddLineRenderer(const LineRenderer& l, DrawList& out) {
  int n = l.PositionCount();
  if (n < 2) return;
  int segments = l.loop ? n : n - 1;
  for (int i = 0; i < segments; ++i) {
    float t0 = static_cast<float>(i) / static_cast<float>(n - 1);
    float t1 = static_cast<float>(i + 1) / static_cast<float>(n - 1);
    out.lines.push_back({l.WorldPosition(i), Lerp(l.startColor, l.endColor, t0)});
    out.lines.push_back({l.WorldPosition((i + 1) % n), Lerp(l.startColor, l.endColor, t1)});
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
    // A collider under a visible renderer would only fight it for the same pixels.
    if (!drew) drew = AddColliderShapes(o, debug, out);
    if (auto* l = o.GetComponent<LineRenderer>(); l && l->IsActiveAndEnabled()) {
      AddLineRenderer(*l, out);
      drew = true;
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
// sees it: up to Medium the view is lit flat, High shades as the light says, and above High
// the shading is deeper.
void ApplyQuality(int level, ViewLight& light) {
  constexpr int kHigh = 3;
  if (level < kHigh) {
    light.intensity *= 0.25f;
    light.ambient = {0.8f, 0.8f, 0.82f, 1};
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
  if (const Device* device = world.GetService<Device>())
    ApplyQuality(device->QualityLevel(), out.light);
}

}  // namespace sc::app
