/*
 * Turns UI elements into ImGui draw-list geometry, working in screen pixels from each element's
 * mapped rectangle. An image becomes an icon, a flat face, a button face, a partial bar or a
 * radial fan, chosen in that order of tests; texts are laid out into placed words first and then
 * drawn word by word. Colours pass through the theme's tints and are multiplied by the element's
 * alpha at the last step. Shapes are painted back to front, so the order of the draw calls decides
 * what stays visible. The fan, word and layout buffers are members reused from call to call, which
 * is why the methods that fill them are not const.
 */
#include "app/window/ui_graphics.h"

#include <algorithm>

#include <imgui_internal.h>

#include "app/window/ui_fill.h"
#include "app/window/ui_icons.h"

namespace sc::app {
namespace {

// `tint` laid over `base` by the tint's own alpha.
Color Over(Color base, Color tint) {
  // A plain interpolation per channel: base 0.5 under a tint of 1 with alpha 0.2 gives 0.6. The
  // base keeps its own alpha, so tinting never changes how see-through a face is.
  auto mix = [&tint](float a, float b) { return a + (b - a) * tint.a; };
  return {mix(base.r, tint.r), mix(base.g, tint.g), mix(base.b, tint.b), base.a};
}

// Weighted brightness, with alpha ignored: pure green scores 0.59 and counts as light, pure red
// scores 0.3 and counts as dark.
bool IsLight(Color c) { return c.r * 0.3f + c.g * 0.59f + c.b * 0.11f > 0.45f; }

// A filled rounded rectangle shaded from `top` to `bottom`; the colours' alpha times `alpha`.
void GradientRect(ImDrawList& draw, ImVec2 min, ImVec2 max, Color top, Color bottom, float alpha,
                  float rounding, ImDrawFlags corners = 0) {
  // Remembers where this rectangle's vertices begin, so that the shading below recolours them and
  // nothing drawn earlier.
  int first = draw.VtxBuffer.Size;
  // Drawn white first; the shading then replaces only the colour. Opacity comes from this call,
  // including the transparent outer vertices of the smoothed edge, so `bottom`'s alpha has no
  // effect.
  draw.AddRectFilled(min, max, ToImColor({1, 1, 1, top.a}, alpha), rounding, corners);
  ImGui::ShadeVertsLinearColorGradientKeepAlpha(&draw, first, draw.VtxBuffer.Size, min,
                                                ImVec2(min.x, max.y), ToImColor(top, 1),
                                                ToImColor(bottom, 1));
}

}  // namespace

FaceColors ButtonFaceColors(Color tint, FaceState state, const UiTheme& theme) {
  switch (state) {
    case FaceState::Hovered: {
      Color c = Over(tint, theme.hoverTint);
      return {Lighten(c, theme.buttonLight), Darken(c, theme.buttonDark)};
    }
    case FaceState::Pressed: {
      // Lit from above, a pressed face turns away from the light: its gradient flips.
      Color c = Over(tint, theme.pressedTint);
      return {Darken(c, theme.buttonDark * 0.5f), Lighten(c, theme.buttonLight * 0.5f)};
    }
    case FaceState::Disabled: {
      // Greyed before the tint is laid on, so the tint's own hue survives.
      Color c = Over(Greyed(tint), theme.disabledTint);
      return {c, Darken(c, theme.buttonDark * 0.5f)};
    }
    // Both leave the switch for the untinted gradient below.
    case FaceState::Plain:
    case FaceState::Normal:
      break;
  }
  return {Lighten(tint, theme.buttonLight), Darken(tint, theme.buttonDark)};
}

ImVec2 UiGraphics::ToScreen(const UiElement& e, Vec2 p) const {
  // The element's canvas rectangle maps linearly onto its screen rectangle.
  float u = e.rect.size.x > 0 ? (p.x - e.rect.min.x) / e.rect.size.x : 0;
  // A rectangle without height or width maps to its lower or left edge instead of dividing by
  // zero.
  float v = e.rect.size.y > 0 ? (p.y - e.rect.min.y) / e.rect.size.y : 0;
  // Canvas y grows upwards and screen y downwards, so the fraction is taken off the bottom: 0.75
  // of the way up an element at y 200 to 400 lands on 250.
  return {e.min.x + (e.max.x - e.min.x) * u, e.max.y - (e.max.y - e.min.y) * v};
}

void UiGraphics::DrawLabel(ImDrawList& draw, const char* text, ImVec2 min, ImVec2 max, float size,
                           ImU32 color) const {
  ImFont* font = fonts_.Pick(size, false);
  // Measuring stops at the rectangle's width, so a label too long starts at the left edge and is
  // clipped on the right instead of spilling over both sides.
  ImVec2 extent = font->CalcTextSizeA(size, max.x - min.x, 0, text);
  ImVec2 at((min.x + max.x - extent.x) * 0.5f, (min.y + max.y - extent.y) * 0.5f);
  ImVec4 clip(min.x, min.y, max.x, max.y);
  draw.AddText(font, size, at, color, text, nullptr, 0, &clip);
}

void UiGraphics::DrawImage(ImDrawList& draw, const Image& image, const UiElement& e,
                           FaceState state) {
  ImU32 tint = ToImColor(image.color, e.alpha);
  IconShape icon = IconFor(image.sprite);
  // The theme's table is asked only when the sprite's name gave no icon itself, so a built-in name
  // wins over an alias.
  if (icon == IconShape::None && !image.sprite.empty()) {
    if (const IconAlias* alias = theme_.IconAliasFor(image.sprite)) {
      icon = alias->shape;
      // The alias replaces the image's colour but not its transparency: the image's own alpha
      // still fades the icon.
      if (alias->recolor) tint = ToImColor(alias->color, e.alpha * image.color.a);
    }
  }
  if (icon != IconShape::None) {
    DrawIcon(draw, icon, e.min, e.max, tint);
    // An icon that is a button shows its state as a tint over its square.
    const Color* over = state == FaceState::Hovered    ? &theme_.hoverTint
                        : state == FaceState::Pressed  ? &theme_.pressedTint
                        : state == FaceState::Disabled ? &theme_.disabledTint
                                                       : nullptr;
    if (over) draw.AddRectFilled(e.min, e.max, ToImColor(*over, e.alpha), FaceRounding(e, 4));
  } else if (image.type != ImageType::Filled) {
    if (state == FaceState::Plain) {
      DrawPlainFace(draw, image, e, tint);
    } else {
      // Gets the unpacked colour, not `tint`, because the gradient's shades are derived from it.
      DrawButtonFace(draw, image.color, e, state);
    }
  } else if (image.fillMethod == FillMethod::Horizontal ||
             image.fillMethod == FillMethod::Vertical) {
    UiRect part = LinearFillRect(e.rect, image.fillMethod, image.fillOrigin, image.fillAmount);
    ImVec2 a = ToScreen(e, part.min), b = ToScreen(e, part.Max());
    if (part.size.x > 0 && part.size.y > 0) {
      // The vertical flip puts `part.min` at the bottom on screen, so the corners are sorted again
      // before drawing.
      draw.AddRectFilled(ImVec2(std::min(a.x, b.x), std::min(a.y, b.y)),
                         ImVec2(std::max(a.x, b.x), std::max(a.y, b.y)), tint);
    }
  } else {
    DrawRadial(draw, image, e, tint);
  }
}

void UiGraphics::DrawPlainFace(ImDrawList& draw, const Image& image, const UiElement& e,
                               ImU32 tint) const {
  // No sprite art ships with the game: every image is a plain face in its tint, with
  // rounded corners and a faint rim so panels read as shapes, not holes.
  float rounding = FaceRounding(e, theme_.cornerRadius);
  draw.AddRectFilled(e.min, e.max, tint, rounding);
  // Faces less than half opaque get no rim, nor do those FaceRounding leaves square, such as thin
  // strips and full-screen backgrounds.
  if (image.color.a >= 0.5f && rounding > 0 && theme_.rimAlpha > 0) {
    draw.AddRect(e.min, e.max, ToImColor({1, 1, 1, theme_.rimAlpha}, e.alpha), rounding, 0, 1);
  }
}

float UiGraphics::PressDepth(const UiElement& e) const {
  float depth = theme_.buttonDepth * e.pixelsPerUnit;
  // The face must be at least six depths tall: a depth of 4 units at 1.5 pixels per unit is 6
  // pixels and needs a height of 36.
  return e.max.y - e.min.y >= depth * 6 ? depth : 0;
}

void UiGraphics::DrawButtonFace(ImDrawList& draw, Color tint, const UiElement& e,
                                FaceState state) const {
  // The face sits on its own darker base, `depth` deep; pressed, it sinks onto it.
  float depth = PressDepth(e);
  float rounding = FaceRounding(e, theme_.cornerRadius);
  // The face gives up `depth` pixels so that it and its base fit the element: with y 100 to 140
  // and a depth of 4 it rests at 100 to 136 and moves to 104 to 140 when pressed.
  ImVec2 min = e.min, max(e.max.x, e.max.y - depth);
  if (state == FaceState::Pressed) {
    min.y += depth;
    max.y += depth;
  } else if (depth > 0) {
    // Drawn before the face, which then covers all but the lowest `depth` pixels.
    draw.AddRectFilled(ImVec2(e.min.x, e.min.y + depth), e.max,
                       ToImColor(Darken(tint, 0.5f), e.alpha), rounding);
  }
  FaceColors c = ButtonFaceColors(tint, state, theme_);
  GradientRect(draw, min, max, c.top, c.bottom, e.alpha, rounding);
  float line = std::max(1.0f, e.pixelsPerUnit * 1.5f);
  if (state != FaceState::Disabled && state != FaceState::Pressed && rounding > 0) {
    // A thin highlight along the top edge, where the light catches it.
    float inset = rounding * 0.8f;
    // Inset at both ends to keep the straight line clear of the rounded corners.
    draw.AddLine(ImVec2(min.x + inset, min.y + line), ImVec2(max.x - inset, min.y + line),
                 ToImColor({1, 1, 1, 0.35f * tint.a}, e.alpha), line);
  }
  draw.AddRect(min, max, ToImColor(theme_.buttonBorder, e.alpha * tint.a), rounding, 0, line);
}

void UiGraphics::DrawTitleBar(ImDrawList& draw, const UiElement& e, float height,
                              const std::string& title) const {
  float bottom = std::min(e.max.y, e.min.y + height * e.pixelsPerUnit);
  float rounding = FaceRounding(e, theme_.cornerRadius);
  GradientRect(draw, e.min, ImVec2(e.max.x, bottom), Lighten(theme_.titleBar, 0.12f),
               Darken(theme_.titleBar, 0.12f), e.alpha, rounding, ImDrawFlags_RoundCornersTop);
  draw.AddLine(ImVec2(e.min.x, bottom), ImVec2(e.max.x, bottom),
               ToImColor(Darken(theme_.titleBar, 0.45f), e.alpha),
               std::max(1.0f, e.pixelsPerUnit * 2));
  if (title.empty()) return;
  float band = bottom - e.min.y;
  float pad = theme_.padding * e.pixelsPerUnit;
  float size =
      std::max(theme_.minTextPoints, std::min(theme_.titleSize * e.pixelsPerUnit, band * 0.62f));
  ImFont* font = fonts_.Pick(size, true);
  const char* end = title.data() + title.size();
  float width = font->CalcTextSizeA(size, 1e9f, 0, title.data(), end).x;
  // Centred until the title is wider than the padded band; then it starts at the left padding and
  // the clip cuts its end.
  ImVec2 at(std::max(e.min.x + pad, (e.min.x + e.max.x - width) * 0.5f),
            e.min.y + (band - size) * 0.5f);
  ImVec4 clip(e.min.x + pad, e.min.y, e.max.x - pad, bottom);
  DrawStyled(draw, font, size, at, theme_.titleText, e.alpha, false, title.data(), end, &clip);
}

void UiGraphics::DrawRadial(ImDrawList& draw, const Image& image, const UiElement& e, ImU32 color) {
  RadialFillFan(e.rect, image.fillMethod, image.fillOrigin, image.fillClockwise, image.fillAmount,
                fan_);
  // One triangle needs the pivot and two boundary points.
  if (fan_.size() < 3) return;
  ImVec2 pivot = ToScreen(e, fan_[0]);
  // Anti-aliased fringes on every thin triangle of the fan would show as seams.
  ImDrawListFlags flags = draw.Flags;
  draw.Flags &= ~ImDrawListFlags_AntiAliasedFill;
  for (size_t i = 1; i + 1 < fan_.size(); ++i) {
    draw.AddTriangleFilled(pivot, ToScreen(e, fan_[i]), ToScreen(e, fan_[i + 1]), color);
  }
  // Restored so that later shapes in this list get their smooth edges back.
  draw.Flags = flags;
}

void UiGraphics::DrawStyled(ImDrawList& draw, ImFont* font, float size, ImVec2 at, Color color,
                            float alpha, bool outline, const char* begin, const char* end,
                            const ImVec4* clip) const {
  // Dark text needs neither: it sits on light faces, which a shadow only muddies.
  if (IsLight(color)) {
    float s = theme_.shadowPoints;
    if (s > 0) {
      // Shadow, then outline, then the text itself, so each layer lies over the one before. The
      // text's alpha scales all of them, so they fade together.
      draw.AddText(font, size, ImVec2(at.x + s, at.y + s),
                   ToImColor(theme_.textShadow, alpha * color.a), begin, end, 0, clip);
    }
    float w = theme_.outlinePoints;
    if (outline && w > 0) {
      ImU32 edge = ToImColor(theme_.textOutline, alpha * color.a);
      // 0.7071 is 1/√2, which puts the diagonal copies as far away as the straight ones: for a
      // width of 2 they move 1.41 on each axis.
      const float d = w * 0.7071f;
      const ImVec2 around[8] = {{w, 0}, {-w, 0}, {0, w},  {0, -w},
                                {d, d}, {-d, d}, {d, -d}, {-d, -d}};
      for (const ImVec2& o : around) {
        draw.AddText(font, size, ImVec2(at.x + o.x, at.y + o.y), edge, begin, end, 0, clip);
      }
    }
  }
  draw.AddText(font, size, at, ToImColor(color, alpha), begin, end, 0, clip);
}

void UiGraphics::DrawText(ImDrawList& draw, const Text& text, const UiElement& e,
                          const TextSetting& how) {
  const std::vector<TextRun>& runs = text.Runs();
  if (runs.empty()) return;
  TextLayoutInput in;
  in.runs = &runs;
  in.scale = e.pixelsPerUnit;
  // A phone's small screen scales the layout down; text stays at a size that reads.
  in.minSize = theme_.minTextPoints;
  // A font size of 14 at 0.5 pixels per unit would be 7 pixels; the minimum raises it if it is
  // larger.
  in.baseSize = std::max(static_cast<float>(text.fontSize) * e.pixelsPerUnit, in.minSize);
  in.width = e.max.x - e.min.x;
  in.height = e.max.y - e.min.y;
  in.alignment = text.alignment;
  bool styleBold = text.fontStyle == FontStyle::Bold || text.fontStyle == FontStyle::BoldAndItalic;
  // Must pick the font by the same rule as the drawing loop below, or words would be spaced for
  // one font and drawn in another.
  MeasureText measure = [&](std::string_view s, float size, bool bold) {
    ImFont* font = fonts_.Pick(size, bold || styleBold);
    return font->CalcTextSizeA(size, 1e9f, 0, s.data(), s.data() + s.size()).x;
  };
  LayoutText(in, measure, words_, layout_);
  // Deliberately loose: text may overflow by 4 pixels sideways and by a full element height above
  // and below, so y 100 to 140 clips at 60 and 180.
  ImVec4 clip(e.min.x - 4, e.min.y - in.height, e.max.x + 4, e.max.y + in.height);
  float alpha = how.dimmed ? e.alpha * 0.55f : e.alpha;
  for (const PlacedWord& w : words_) {
    const TextRun& run = runs[static_cast<size_t>(w.run)];
    ImFont* font = fonts_.Pick(w.size, run.bold || styleBold);
    // A word refers to its run by index and to its characters by offsets into that run's text, so
    // `runs` must stay unchanged between layout and drawing.
    const char* begin = run.text.data() + w.begin;
    DrawStyled(draw, font, w.size, ImVec2(e.min.x + w.x, e.min.y + w.y + how.dropPixels), run.color,
               alpha, !how.onFace, begin, run.text.data() + w.end, &clip);
  }
}

}  // namespace sc::app
