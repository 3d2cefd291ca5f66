#include "app/window/ui_icons.h"

#include <algorithm>

namespace sc::app {
namespace {

constexpr std::string_view kPrefix = "icon:";

// Darker and lighter shades of the tint, for the shapes' depth.
ImU32 Shade(ImU32 color, float k) {
  ImVec4 c = ImGui::ColorConvertU32ToFloat4(color);
  auto f = [k](float v) { return std::clamp(k >= 1 ? v + (1 - v) * (k - 1) : v * k, 0.0f, 1.0f); };
  return ImGui::ColorConvertFloat4ToU32(ImVec4(f(c.x), f(c.y), f(c.z), c.w));
}

ImVec2 At(ImVec2 o, float s, float x, float y) { return ImVec2(o.x + s * x, o.y + s * y); }

void Coin(ImDrawList& d, ImVec2 o, float s, ImU32 c) {
  ImVec2 mid = At(o, s, 0.5f, 0.5f);
  d.AddCircleFilled(mid, s * 0.48f, Shade(c, 0.7f), 32);
  d.AddCircleFilled(mid, s * 0.38f, c, 32);
  d.AddCircle(mid, s * 0.26f, Shade(c, 1.4f), 24, std::max(1.0f, s * 0.06f));
}

void Diamond(ImDrawList& d, ImVec2 o, float s, ImU32 c) {
  ImVec2 top = At(o, s, 0.5f, 0.08f), left = At(o, s, 0.06f, 0.4f), right = At(o, s, 0.94f, 0.4f);
  ImVec2 tip = At(o, s, 0.5f, 0.94f);
  d.AddTriangleFilled(left, right, tip, Shade(c, 0.75f));
  d.AddQuadFilled(At(o, s, 0.28f, 0.08f), At(o, s, 0.72f, 0.08f), right, left, c);
  d.AddTriangleFilled(At(o, s, 0.28f, 0.08f), top, At(o, s, 0.36f, 0.4f), Shade(c, 1.35f));
}

void Fuel(ImDrawList& d, ImVec2 o, float s, ImU32 c) {
  d.AddRectFilled(At(o, s, 0.18f, 0.22f), At(o, s, 0.82f, 0.95f), c, s * 0.08f);
  d.AddRectFilled(At(o, s, 0.56f, 0.05f), At(o, s, 0.78f, 0.24f), Shade(c, 0.7f), s * 0.03f);
  d.AddLine(At(o, s, 0.3f, 0.42f), At(o, s, 0.7f, 0.8f), Shade(c, 0.6f), std::max(1.0f, s * 0.08f));
  d.AddLine(At(o, s, 0.7f, 0.42f), At(o, s, 0.3f, 0.8f), Shade(c, 0.6f), std::max(1.0f, s * 0.08f));
}

void Nitro(ImDrawList& d, ImVec2 o, float s, ImU32 c) {
  // A bolt as two triangles meeting at its waist.
  d.AddTriangleFilled(At(o, s, 0.62f, 0.02f), At(o, s, 0.2f, 0.58f), At(o, s, 0.56f, 0.58f), c);
  d.AddTriangleFilled(At(o, s, 0.44f, 0.42f), At(o, s, 0.8f, 0.42f), At(o, s, 0.38f, 0.98f),
                      Shade(c, 0.8f));
}

}  // namespace

IconShape IconFor(std::string_view sprite) {
  if (sprite.empty() || sprite.front() != 'i' || sprite.substr(0, kPrefix.size()) != kPrefix) {
    return IconShape::None;
  }
  std::string_view name = sprite.substr(kPrefix.size());
  if (name == "coin") return IconShape::Coin;
  if (name == "diamond") return IconShape::Diamond;
  if (name == "fuel") return IconShape::Fuel;
  if (name == "nitro") return IconShape::Nitro;
  return IconShape::None;
}

void DrawIcon(ImDrawList& draw, IconShape shape, ImVec2 min, ImVec2 max, ImU32 color) {
  float s = std::min(max.x - min.x, max.y - min.y);
  if (s <= 0) return;
  ImVec2 o((min.x + max.x - s) * 0.5f, (min.y + max.y - s) * 0.5f);
  switch (shape) {
    case IconShape::Coin:
      return Coin(draw, o, s, color);
    case IconShape::Diamond:
      return Diamond(draw, o, s, color);
    case IconShape::Fuel:
      return Fuel(draw, o, s, color);
    case IconShape::Nitro:
      return Nitro(draw, o, s, color);
    case IconShape::None:
      return;
  }
}

}  // namespace sc::app
