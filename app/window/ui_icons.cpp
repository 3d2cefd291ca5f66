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

void Coins(ImDrawList& d, ImVec2 o, float s, ImU32 c) {
  // Three coins edge-on, stacked, under one face-up coin.
  for (int i = 0; i < 3; ++i) {
    const float y = 0.86f - 0.12f * static_cast<float>(i);
    d.AddRectFilled(At(o, s, 0.14f, y - 0.1f), At(o, s, 0.86f, y), Shade(c, i % 2 ? 0.85f : 0.7f),
                    s * 0.05f);
  }
  Coin(d, At(o, s, 0.18f, 0.0f), s * 0.64f, c);
}

void Chest(ImDrawList& d, ImVec2 o, float s, ImU32 c) {
  const ImU32 wood = IM_COL32(150, 92, 44, 255);
  d.AddRectFilled(At(o, s, 0.08f, 0.45f), At(o, s, 0.92f, 0.92f), wood, s * 0.05f);
  d.AddRectFilled(At(o, s, 0.08f, 0.22f), At(o, s, 0.92f, 0.45f), Shade(wood, 1.2f), s * 0.12f);
  d.AddRectFilled(At(o, s, 0.08f, 0.42f), At(o, s, 0.92f, 0.5f), c);
  d.AddRectFilled(At(o, s, 0.42f, 0.4f), At(o, s, 0.58f, 0.62f), Shade(c, 1.3f), s * 0.03f);
  Coin(d, At(o, s, 0.3f, 0.02f), s * 0.22f, c);
  Coin(d, At(o, s, 0.5f, 0.06f), s * 0.2f, c);
}

void Car(ImDrawList& d, ImVec2 o, float s, ImU32 c) {
  d.AddRectFilled(At(o, s, 0.04f, 0.48f), At(o, s, 0.96f, 0.74f), c, s * 0.08f);
  d.AddQuadFilled(At(o, s, 0.24f, 0.48f), At(o, s, 0.36f, 0.28f), At(o, s, 0.68f, 0.28f),
                  At(o, s, 0.8f, 0.48f), Shade(c, 0.8f));
  d.AddQuadFilled(At(o, s, 0.31f, 0.46f), At(o, s, 0.39f, 0.32f), At(o, s, 0.65f, 0.32f),
                  At(o, s, 0.73f, 0.46f), IM_COL32(40, 55, 75, 255));
  for (float x : {0.26f, 0.74f}) {
    d.AddCircleFilled(At(o, s, x, 0.76f), s * 0.13f, IM_COL32(25, 25, 28, 255), 20);
    d.AddCircleFilled(At(o, s, x, 0.76f), s * 0.06f, IM_COL32(185, 190, 198, 255), 12);
  }
}

void Arrow(ImDrawList& d, ImVec2 o, float s, ImU32 c) {
  d.AddRectFilled(At(o, s, 0.08f, 0.38f), At(o, s, 0.56f, 0.62f), c, s * 0.04f);
  d.AddTriangleFilled(At(o, s, 0.5f, 0.12f), At(o, s, 0.94f, 0.5f), At(o, s, 0.5f, 0.88f), c);
}

void Avatar(ImDrawList& d, ImVec2 o, float s, ImU32 c) {
  const ImU32 eye = IM_COL32(120, 235, 255, 255);
  d.AddRectFilled(At(o, s, 0.47f, 0.04f), At(o, s, 0.53f, 0.2f), Shade(c, 0.6f));
  d.AddCircleFilled(At(o, s, 0.5f, 0.06f), s * 0.05f, eye, 12);
  d.AddRectFilled(At(o, s, 0.16f, 0.2f), At(o, s, 0.84f, 0.8f), c, s * 0.1f);
  d.AddRectFilled(At(o, s, 0.24f, 0.36f), At(o, s, 0.76f, 0.54f), Shade(c, 0.45f), s * 0.05f);
  d.AddRectFilled(At(o, s, 0.3f, 0.41f), At(o, s, 0.7f, 0.49f), eye, s * 0.03f);
  d.AddRectFilled(At(o, s, 0.32f, 0.64f), At(o, s, 0.68f, 0.7f), Shade(c, 0.6f));
  d.AddRectFilled(At(o, s, 0.08f, 0.4f), At(o, s, 0.16f, 0.62f), Shade(c, 0.75f), s * 0.02f);
  d.AddRectFilled(At(o, s, 0.84f, 0.4f), At(o, s, 0.92f, 0.62f), Shade(c, 0.75f), s * 0.02f);
  d.AddRectFilled(At(o, s, 0.3f, 0.8f), At(o, s, 0.7f, 0.96f), Shade(c, 0.7f), s * 0.03f);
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
  if (name == "coins") return IconShape::Coins;
  if (name == "chest") return IconShape::Chest;
  if (name == "car") return IconShape::Car;
  if (name == "arrow") return IconShape::Arrow;
  if (name.size() == 7 && name.substr(0, 6) == "avatar" && name[6] >= '1' && name[6] <= '5') {
    return IconShape::Avatar;
  }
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
    case IconShape::Coins:
      return Coins(draw, o, s, color);
    case IconShape::Chest:
      return Chest(draw, o, s, color);
    case IconShape::Car:
      return Car(draw, o, s, color);
    case IconShape::Arrow:
      return Arrow(draw, o, s, color);
    case IconShape::Avatar:
      return Avatar(draw, o, s, color);
    case IconShape::None:
      return;
  }
}

}  // namespace sc::app
