#include "app/window/floating_text_view.h"

#include <algorithm>
#include <cmath>

namespace sc::app {
namespace {

constexpr int kSearchEveryFrames = 30;  // while the scene has no display
constexpr float kNearest = 0.1f;        // m in front of the camera
constexpr float kBaseSize = 0.04f;      // share of the view's height: 29 px at 720 px
constexpr float kLeanStart = 1.6f;      // base sizes sideways a number starts from its lane
constexpr float kLeanGrow = 0.8f;       // base sizes more by the time it goes
constexpr float kPopTime = 0.12f;       // share of the lifetime a new number stands out
constexpr float kPop = 0.3f;            // how much bigger it starts

ImU32 Im(Color c, float alpha) {
  auto channel = [](float v) { return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * 255); };
  return IM_COL32(channel(c.r), channel(c.g), channel(c.b), channel(c.a * alpha));
}

}  // namespace

pkg::FloatingTextDisplay* FloatingTextView::FindDisplay(const World& world) {
  pkg::FloatingTextDisplay* d = display_.Get();
  if (d) return d;
  // The search walks the scene: while there is no display, look again only now and then.
  if (--framesToSearch_ > 0) return nullptr;
  framesToSearch_ = kSearchEveryFrames;
  d = world.FindFirstOfType<pkg::FloatingTextDisplay>(true);
  display_ = d;
  return d;
}

void FloatingTextView::Draw(const World& world, const DrawList& scene, Vec2 screen,
                            ImDrawList& draw) {
  pkg::FloatingTextDisplay* display = FindDisplay(world);
  if (!display || screen.x <= 0 || screen.y <= 0) return;
  const Mat4 view = scene.ViewMatrix();
  const Mat4 projection = scene.ProjectionMatrix(screen.x / screen.y);
  const float unit = screen.y * kBaseSize;
  for (const pkg::FloatingNumber& n : display->Numbers()) {
    if (!display->IsDrawn(n)) continue;
    const Vec3 eye = view.TransformPoint(display->PositionOf(n));
    if (eye.z < kNearest) continue;
    const Vec3 ndc = projection.TransformPoint(eye);
    if (std::fabs(ndc.x) > 1.1f || std::fabs(ndc.y) > 1.1f) continue;
    // Clip space y grows upwards, the screen's downwards.
    const Vec2 at{(ndc.x + 1) * 0.5f * screen.x, (1 - ndc.y) * 0.5f * screen.y};
    DrawNumber(*display, n, at, unit, draw);
  }
}

void FloatingTextView::DrawNumber(const pkg::FloatingTextDisplay& display,
                                  const pkg::FloatingNumber& n, Vec2 at, float unit,
                                  ImDrawList& draw) const {
  const pkg::FloatingTextStyle& style = pkg::StyleOf(n.kind);
  const float t = display.Progress(n);
  const float alpha = display.OpacityOf(n);
  if (alpha <= 0) return;
  const float pop = 1 + kPop * (1 - std::min(t / kPopTime, 1.0f));
  const float size = unit * style.scale * pop;
  ImFont* font = fonts_.Pick(size, true);
  const ImVec2 extent = font->CalcTextSizeA(size, 1e6f, 0, n.text);
  const float x = at.x + n.drift * unit * (kLeanStart + kLeanGrow * t) - extent.x * 0.5f;
  const float y = at.y - extent.y * 0.5f;
  const float edge = std::max(1.0f, size * 0.06f);
  const ImU32 outline = IM_COL32(15, 15, 20, static_cast<int>(200 * alpha));
  for (const ImVec2 d : {ImVec2(-edge, 0), ImVec2(edge, 0), ImVec2(0, -edge), ImVec2(0, edge)}) {
    draw.AddText(font, size, ImVec2(x + d.x, y + d.y), outline, n.text);
  }
  draw.AddText(font, size, ImVec2(x, y), Im(style.color, alpha), n.text);
}

}  // namespace sc::app
