/*
 * Maps sprite names to icon shapes and paints each shape from filled ImGui primitives. IconFor
 * does the lookup; DrawIcon fits a centred square into the target rectangle and hands its corner
 * and side to one painter per shape. The painters place their points in a unit square, with x to
 * the right and y down, so the icons scale with that side. Most parts are shades of the caller's
 * tint, while some materials such as wood, steel and glass have fixed colours. Later calls cover
 * earlier ones, so the order of the calls inside a painter matters.
 */
#include "app/window/ui_icons.h"

#include <algorithm>
#include <cmath>

namespace sc::app {
namespace {

constexpr std::string_view kPrefix = "icon:";

// Darker and lighter shades of the tint, for the shapes' depth.
ImU32 Shade(ImU32 color, float k) {
  ImVec4 c = ImGui::ColorConvertU32ToFloat4(color);
  // Below 1, `k` scales towards black; from 1 up, the excess is the share of the way to white. A
  // channel of 0.5 becomes 0.4 at 0.8 and 0.6 at 1.2. Alpha is left alone.
  auto f = [k](float v) { return std::clamp(k >= 1 ? v + (1 - v) * (k - 1) : v * k, 0.0f, 1.0f); };
  return ImGui::ColorConvertFloat4ToU32(ImVec4(f(c.x), f(c.y), f(c.z), c.w));
}

// From unit-square coordinates to pixels: with the corner at 100 and a side of 64, 0.5 lands on
// 132.
ImVec2 At(ImVec2 o, float s, float x, float y) { return ImVec2(o.x + s * x, o.y + s * y); }

// Scales the alpha the colour already has instead of replacing it.
ImU32 Faded(ImU32 color, float alpha) {
  ImVec4 c = ImGui::ColorConvertU32ToFloat4(color);
  return ImGui::ColorConvertFloat4ToU32(ImVec4(c.x, c.y, c.z, c.w * alpha));
}

// Keeps strokes at least one pixel thick on small icons: 0.03 of a 24 pixel side would be 0.72.
float Line(float s, float k) { return std::max(1.0f, s * k); }

void Coin(ImDrawList& d, ImVec2 o, float s, ImU32 c) {
  // A gold disc: its darker milled rim, the face, a raised inner ring, and the shine.
  ImVec2 mid = At(o, s, 0.5f, 0.5f);
  d.AddCircleFilled(mid, s * 0.48f, Shade(c, 0.62f), 32);
  d.AddCircle(mid, s * 0.455f, Shade(c, 0.85f), 32, Line(s, 0.03f));
  d.AddCircleFilled(mid, s * 0.38f, c, 32);
  d.AddCircle(mid, s * 0.28f, Shade(c, 0.78f), 28, Line(s, 0.05f));
  d.AddCircleFilled(mid, s * 0.2f, Shade(c, 1.18f), 24);
  // With y down, angles run clockwise on screen, so 3.5 to 4.6 radians is the arc from the left
  // round to nearly the top: the shine sits at the upper left.
  d.PathArcTo(mid, s * 0.33f, 3.5f, 4.6f, 12);
  d.PathStroke(Faded(IM_COL32(255, 255, 255, 255), 0.7f), 0, Line(s, 0.05f));
}

void Diamond(ImDrawList& d, ImVec2 o, float s, ImU32 c) {
  // A cut gem: three crown facets above the girdle, three pavilion facets down to the tip,
  // each in its own shade, inside a darker edge, with a glint on the table.
  const ImVec2 g0 = At(o, s, 0.04f, 0.38f), g1 = At(o, s, 0.33f, 0.38f);
  const ImVec2 g2 = At(o, s, 0.67f, 0.38f), g3 = At(o, s, 0.96f, 0.38f);
  const ImVec2 t0 = At(o, s, 0.27f, 0.1f), t1 = At(o, s, 0.73f, 0.1f);
  const ImVec2 tip = At(o, s, 0.5f, 0.95f);
  d.AddTriangleFilled(g0, t0, g1, Shade(c, 1.2f));
  // The table is the lightest facet and the right pavilion the darkest, so the light seems to come
  // from above and the left.
  d.AddQuadFilled(t0, t1, g2, g1, Shade(c, 1.45f));
  d.AddTriangleFilled(t1, g3, g2, Shade(c, 0.95f));
  d.AddTriangleFilled(g0, g1, tip, Shade(c, 0.85f));
  d.AddTriangleFilled(g1, g2, tip, c);
  d.AddTriangleFilled(g2, g3, tip, Shade(c, 0.62f));
  // Only the outer corners, in order round the gem; g1 and g2 lie inside the girdle and stay out
  // of the outline.
  const ImVec2 edge[5] = {g0, t0, t1, g3, tip};
  d.AddPolyline(edge, 5, Shade(c, 0.45f), ImDrawFlags_Closed, Line(s, 0.035f));
  ImU32 glint = Faded(IM_COL32(255, 255, 255, 255), 0.9f);
  ImVec2 g = At(o, s, 0.4f, 0.22f);
  float r = s * 0.1f;
  // Two triangles make a flat rhombus and the next two an upright one, which together form a
  // four-pointed sparkle. At a side of 100, `r` is 10 and each rhombus is 20 long and 6 wide.
  d.AddTriangleFilled(ImVec2(g.x - r, g.y), ImVec2(g.x, g.y - r * 0.3f), ImVec2(g.x + r, g.y),
                      glint);
  d.AddTriangleFilled(ImVec2(g.x - r, g.y), ImVec2(g.x, g.y + r * 0.3f), ImVec2(g.x + r, g.y),
                      glint);
  d.AddTriangleFilled(ImVec2(g.x, g.y - r), ImVec2(g.x + r * 0.3f, g.y), ImVec2(g.x, g.y + r),
                      glint);
  d.AddTriangleFilled(ImVec2(g.x, g.y - r), ImVec2(g.x - r * 0.3f, g.y), ImVec2(g.x, g.y + r),
                      glint);
}

void Fuel(ImDrawList& d, ImVec2 o, float s, ImU32 c) {
  // A jerry can: the three-bar handle, the spout, the body with its pressed-in cross.
  d.AddQuadFilled(At(o, s, 0.64f, 0.24f), At(o, s, 0.72f, 0.03f), At(o, s, 0.86f, 0.08f),
                  At(o, s, 0.8f, 0.26f), Shade(c, 0.6f));
  d.AddRect(At(o, s, 0.2f, 0.05f), At(o, s, 0.56f, 0.22f), Shade(c, 0.7f), s * 0.04f, 0,
            Line(s, 0.06f));
  // Starts at 0.18, above the lower ends of the handle (0.22) and the spout (0.26), so it hides
  // the handle's bottom bar and the spout's foot. It has to follow them.
  d.AddRectFilled(At(o, s, 0.14f, 0.18f), At(o, s, 0.86f, 0.97f), c, s * 0.1f);
  d.AddRect(At(o, s, 0.23f, 0.3f), At(o, s, 0.77f, 0.88f), Shade(c, 0.78f), s * 0.05f, 0,
            Line(s, 0.04f));
  d.AddLine(At(o, s, 0.29f, 0.36f), At(o, s, 0.71f, 0.82f), Shade(c, 0.72f), Line(s, 0.07f));
  d.AddLine(At(o, s, 0.71f, 0.36f), At(o, s, 0.29f, 0.82f), Shade(c, 0.72f), Line(s, 0.07f));
  d.AddRectFilled(At(o, s, 0.17f, 0.26f), At(o, s, 0.21f, 0.9f), Shade(c, 1.35f), s * 0.02f);
}

void Nitro(ImDrawList& d, ImVec2 o, float s, ImU32 c) {
  // A nitrous bottle: valve, neck, the rounded body with its light stripe, and a flame on
  // its label band.
  const ImU32 steel = IM_COL32(196, 202, 212, 255);
  d.AddRectFilled(At(o, s, 0.34f, 0.02f), At(o, s, 0.66f, 0.12f), steel, s * 0.03f);
  d.AddRectFilled(At(o, s, 0.42f, 0.1f), At(o, s, 0.58f, 0.26f), Shade(steel, 0.75f));
  // Drawn over the neck's lower end, so no gap shows between the two.
  d.AddRectFilled(At(o, s, 0.26f, 0.22f), At(o, s, 0.74f, 0.98f), c, s * 0.16f);
  d.AddRectFilled(At(o, s, 0.31f, 0.32f), At(o, s, 0.37f, 0.9f), Shade(c, 1.4f), s * 0.03f);
  // Comes after the light stripe and interrupts it between 0.46 and 0.76, as a label wrapped round
  // the bottle would.
  d.AddRectFilled(At(o, s, 0.26f, 0.46f), At(o, s, 0.74f, 0.76f), IM_COL32(245, 245, 245, 255));
  // The flame: a drop, its tip up, orange around a yellow core.
  const ImU32 orange = IM_COL32(255, 128, 32, 255), yellow = IM_COL32(255, 220, 70, 255);
  d.AddCircleFilled(At(o, s, 0.5f, 0.67f), s * 0.075f, orange, 12);
  // The triangle's base is as wide as the circle, 0.425 to 0.575, so the two join into one drop.
  d.AddTriangleFilled(At(o, s, 0.425f, 0.66f), At(o, s, 0.5f, 0.48f), At(o, s, 0.575f, 0.66f),
                      orange);
  d.AddCircleFilled(At(o, s, 0.5f, 0.685f), s * 0.04f, yellow, 10);
}

void Coins(ImDrawList& d, ImVec2 o, float s, ImU32 c) {
  // Three coins edge-on, stacked, under one face-up coin.
  for (int i = 0; i < 3; ++i) {
    // Built from the bottom up: the slabs end at 0.86, 0.74 and 0.62, each 0.1 tall, which leaves
    // a gap of 0.02 between them. Alternating shades keep them apart as well.
    const float y = 0.86f - 0.12f * static_cast<float>(i);
    d.AddRectFilled(At(o, s, 0.14f, y - 0.1f), At(o, s, 0.86f, y), Shade(c, i % 2 ? 0.85f : 0.7f),
                    s * 0.05f);
  }
  // Reaches down to 0.64 and so overlaps the top slab, which starts at 0.52; drawn last, it lies
  // in front.
  Coin(d, At(o, s, 0.18f, 0.0f), s * 0.64f, c);
}

void Chest(ImDrawList& d, ImVec2 o, float s, ImU32 c) {
  // The wood is fixed; the tint colours the metal band, the lock and the coins.
  const ImU32 wood = IM_COL32(150, 92, 44, 255);
  d.AddRectFilled(At(o, s, 0.08f, 0.45f), At(o, s, 0.92f, 0.92f), wood, s * 0.05f);
  d.AddRectFilled(At(o, s, 0.08f, 0.22f), At(o, s, 0.92f, 0.45f), Shade(wood, 1.2f), s * 0.12f);
  d.AddRectFilled(At(o, s, 0.08f, 0.42f), At(o, s, 0.92f, 0.5f), c);
  d.AddRectFilled(At(o, s, 0.42f, 0.4f), At(o, s, 0.58f, 0.62f), Shade(c, 1.3f), s * 0.03f);
  // The coins come last and reach just below the lid's top edge at 0.22, so they appear to lie on
  // the chest.
  Coin(d, At(o, s, 0.3f, 0.02f), s * 0.22f, c);
  Coin(d, At(o, s, 0.5f, 0.06f), s * 0.2f, c);
}

void Car(ImDrawList& d, ImVec2 o, float s, ImU32 c) {
  d.AddRectFilled(At(o, s, 0.04f, 0.48f), At(o, s, 0.96f, 0.74f), c, s * 0.08f);
  // Cabin first, then a smaller quad for the glass inside it, which leaves a frame in the body's
  // darker shade.
  d.AddQuadFilled(At(o, s, 0.24f, 0.48f), At(o, s, 0.36f, 0.28f), At(o, s, 0.68f, 0.28f),
                  At(o, s, 0.8f, 0.48f), Shade(c, 0.8f));
  d.AddQuadFilled(At(o, s, 0.31f, 0.46f), At(o, s, 0.39f, 0.32f), At(o, s, 0.65f, 0.32f),
                  At(o, s, 0.73f, 0.46f), IM_COL32(40, 55, 75, 255));
  for (float x : {0.26f, 0.74f}) {
    // The wheel centres lie just below the body's lower edge at 0.74, so the tyres cover its
    // bottom corners and reach down to 0.89.
    d.AddCircleFilled(At(o, s, x, 0.76f), s * 0.13f, IM_COL32(25, 25, 28, 255), 20);
    d.AddCircleFilled(At(o, s, x, 0.76f), s * 0.06f, IM_COL32(185, 190, 198, 255), 12);
  }
}

void Arrow(ImDrawList& d, ImVec2 o, float s, ImU32 c) {
  // The shaft runs on to 0.56, past the head's base at 0.5, so no seam opens between them. The
  // arrow points right; nothing here turns it.
  d.AddRectFilled(At(o, s, 0.08f, 0.38f), At(o, s, 0.56f, 0.62f), c, s * 0.04f);
  d.AddTriangleFilled(At(o, s, 0.5f, 0.12f), At(o, s, 0.94f, 0.5f), At(o, s, 0.5f, 0.88f), c);
}

// A robot's head, drawn the same for every avatar name, so only the tint can tell them apart.
void Avatar(ImDrawList& d, ImVec2 o, float s, ImU32 c) {
  const ImU32 eye = IM_COL32(120, 235, 255, 255);
  d.AddRectFilled(At(o, s, 0.47f, 0.04f), At(o, s, 0.53f, 0.2f), Shade(c, 0.6f));
  d.AddCircleFilled(At(o, s, 0.5f, 0.06f), s * 0.05f, eye, 12);
  d.AddRectFilled(At(o, s, 0.16f, 0.2f), At(o, s, 0.84f, 0.8f), c, s * 0.1f);
  // The dark visor goes under the bright eye strip, which is smaller on all sides and leaves the
  // visor as its frame.
  d.AddRectFilled(At(o, s, 0.24f, 0.36f), At(o, s, 0.76f, 0.54f), Shade(c, 0.45f), s * 0.05f);
  d.AddRectFilled(At(o, s, 0.3f, 0.41f), At(o, s, 0.7f, 0.49f), eye, s * 0.03f);
  d.AddRectFilled(At(o, s, 0.32f, 0.64f), At(o, s, 0.68f, 0.7f), Shade(c, 0.6f));
  d.AddRectFilled(At(o, s, 0.08f, 0.4f), At(o, s, 0.16f, 0.62f), Shade(c, 0.75f), s * 0.02f);
  d.AddRectFilled(At(o, s, 0.84f, 0.4f), At(o, s, 0.92f, 0.62f), Shade(c, 0.75f), s * 0.02f);
  d.AddRectFilled(At(o, s, 0.3f, 0.8f), At(o, s, 0.7f, 0.96f), Shade(c, 0.7f), s * 0.03f);
}

void Star(ImDrawList& d, ImVec2 o, float s, ImU32 c) {
  // Five points, each a triangle from the centre, lit on one side and shaded on the other.
  ImVec2 mid = At(o, s, 0.5f, 0.54f);
  const float outer = s * 0.48f, inner = s * 0.2f;
  for (int i = 0; i < 5; ++i) {
    // Starts at minus a quarter turn, which is straight up with y down, and steps by 72 degrees:
    // the second tip is at -0.314 radians, to the right and a little above the centre.
    float a = -1.5708f + static_cast<float>(i) * 1.25664f;
    ImVec2 tip(mid.x + std::cos(a) * outer, mid.y + std::sin(a) * outer);
    // The inner corners lie 36 degrees to either side of the tip, half a step, so each point's
    // right corner is the next one's left and the star closes without gaps.
    ImVec2 l(mid.x + std::cos(a - 0.62832f) * inner, mid.y + std::sin(a - 0.62832f) * inner);
    ImVec2 r(mid.x + std::cos(a + 0.62832f) * inner, mid.y + std::sin(a + 0.62832f) * inner);
    d.AddTriangleFilled(mid, l, tip, Shade(c, 1.2f));
    d.AddTriangleFilled(mid, tip, r, Shade(c, 0.8f));
  }
}

void Trophy(ImDrawList& d, ImVec2 o, float s, ImU32 c) {
  // Handles behind, the bowl, the stem and the two-step stand.
  d.AddCircle(At(o, s, 0.24f, 0.3f), s * 0.13f, Shade(c, 0.75f), 16, Line(s, 0.06f));
  d.AddCircle(At(o, s, 0.76f, 0.3f), s * 0.13f, Shade(c, 0.75f), 16, Line(s, 0.06f));
  d.AddRectFilled(At(o, s, 0.24f, 0.06f), At(o, s, 0.76f, 0.3f), c);
  // From 0 to pi is the lower half circle when y points down. Its radius of 0.26 is half the width
  // of the rectangle above, so the two meet flush as one bowl.
  d.PathArcTo(At(o, s, 0.5f, 0.3f), s * 0.26f, 0, 3.14159f, 16);
  d.PathFillConvex(c);
  d.AddRectFilled(At(o, s, 0.3f, 0.08f), At(o, s, 0.38f, 0.44f), Shade(c, 1.35f), s * 0.03f);
  d.AddRectFilled(At(o, s, 0.45f, 0.54f), At(o, s, 0.55f, 0.74f), Shade(c, 0.8f));
  d.AddRectFilled(At(o, s, 0.32f, 0.74f), At(o, s, 0.68f, 0.84f), Shade(c, 0.9f), s * 0.02f);
  d.AddRectFilled(At(o, s, 0.24f, 0.84f), At(o, s, 0.76f, 0.96f), Shade(c, 0.7f), s * 0.02f);
}

}  // namespace

IconShape IconFor(std::string_view sprite) {
  // The first-character test rejects most other names before the prefix is compared. Matching is
  // case-sensitive.
  if (sprite.empty() || sprite.front() != 'i' || sprite.substr(0, kPrefix.size()) != kPrefix) {
    return IconShape::None;
  }
  std::string_view name = sprite.substr(kPrefix.size());
  // Whole names are compared, so "coin" and "coins" cannot be mistaken for each other, whatever
  // the order of the tests.
  if (name == "coin") return IconShape::Coin;
  if (name == "diamond") return IconShape::Diamond;
  if (name == "fuel") return IconShape::Fuel;
  if (name == "nitro") return IconShape::Nitro;
  if (name == "coins") return IconShape::Coins;
  if (name == "chest") return IconShape::Chest;
  if (name == "car") return IconShape::Car;
  if (name == "arrow") return IconShape::Arrow;
  if (name == "star") return IconShape::Star;
  if (name == "trophy") return IconShape::Trophy;
  // Exactly one digit from 1 to 5 may follow: "avatar3" matches, while "avatar", "avatar6" and
  // "avatar12" give None.
  if (name.size() == 7 && name.substr(0, 6) == "avatar" && name[6] >= '1' && name[6] <= '5') {
    return IconShape::Avatar;
  }
  return IconShape::None;
}

void DrawIcon(ImDrawList& draw, IconShape shape, ImVec2 min, ImVec2 max, ImU32 color) {
  // The shorter side sets the size, so icons are not stretched: a rectangle of 100 by 60 at the
  // origin gives a side of 60 and a corner at (20, 0).
  float s = std::min(max.x - min.x, max.y - min.y);
  // An empty or inverted rectangle draws nothing.
  if (s <= 0) return;
  ImVec2 o((min.x + max.x - s) * 0.5f, (min.y + max.y - s) * 0.5f);
  // A shape without a case here draws nothing, even when IconFor or the theme's table names it.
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
    case IconShape::Star:
      return Star(draw, o, s, color);
    case IconShape::Trophy:
      return Trophy(draw, o, s, color);
    case IconShape::None:
      return;
  }
}

}  // namespace sc::app
