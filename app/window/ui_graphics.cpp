#include "app/window/ui_graphics.h"

#include <algorithm>

#include "app/window/ui_fill.h"
#include "app/window/ui_icons.h"

namespace sc::app {
namespace {

ImFont* FontOr(ImFont* f) { return f ? f : ImGui::GetFont(); }

}  // namespace

ImVec2 UiGraphics::ToScreen(const UiElement& e, Vec2 p) const {
  // The element's canvas rectangle maps linearly onto its screen rectangle.
  float u = e.rect.size.x > 0 ? (p.x - e.rect.min.x) / e.rect.size.x : 0;
  float v = e.rect.size.y > 0 ? (p.y - e.rect.min.y) / e.rect.size.y : 0;
  return {e.min.x + (e.max.x - e.min.x) * u, e.max.y - (e.max.y - e.min.y) * v};
}

void UiGraphics::DrawLabel(ImDrawList& draw, const char* text, ImVec2 min, ImVec2 max, float size,
                           ImU32 color) const {
  ImFont* font = FontOr(fonts_.regular);
  ImVec2 extent = font->CalcTextSizeA(size, max.x - min.x, 0, text);
  ImVec2 at((min.x + max.x - extent.x) * 0.5f, (min.y + max.y - extent.y) * 0.5f);
  ImVec4 clip(min.x, min.y, max.x, max.y);
  draw.AddText(font, size, at, color, text, nullptr, 0, &clip);
}

void UiGraphics::DrawImage(ImDrawList& draw, const Image& image, const UiElement& e) {
  ImU32 tint = ToImColor(image.color, e.alpha);
  if (IconShape icon = IconFor(image.sprite); icon != IconShape::None) {
    DrawIcon(draw, icon, e.min, e.max, tint);
  } else if (image.type != ImageType::Filled) {
    // No sprite art ships with the game: every image is a plain face in its tint, with
    // rounded corners and a faint rim so panels and buttons read as shapes, not holes.
    float rounding = FaceRounding(e, theme_.cornerRadius);
    draw.AddRectFilled(e.min, e.max, tint, rounding);
    if (image.color.a >= 0.5f && rounding > 0 && theme_.rimAlpha > 0) {
      draw.AddRect(e.min, e.max, ToImColor({1, 1, 1, theme_.rimAlpha}, e.alpha), rounding, 0, 1);
    }
  } else if (image.fillMethod == FillMethod::Horizontal ||
             image.fillMethod == FillMethod::Vertical) {
    UiRect part = LinearFillRect(e.rect, image.fillMethod, image.fillOrigin, image.fillAmount);
    ImVec2 a = ToScreen(e, part.min), b = ToScreen(e, part.Max());
    if (part.size.x > 0 && part.size.y > 0) {
      draw.AddRectFilled(ImVec2(std::min(a.x, b.x), std::min(a.y, b.y)),
                         ImVec2(std::max(a.x, b.x), std::max(a.y, b.y)), tint);
    }
  } else {
    DrawRadial(draw, image, e, tint);
  }
}

void UiGraphics::DrawTitleBar(ImDrawList& draw, const UiElement& e, float height) const {
  float bottom = std::min(e.max.y, e.min.y + height * e.pixelsPerUnit);
  draw.AddRectFilled(e.min, ImVec2(e.max.x, bottom), ToImColor(theme_.titleBar, e.alpha),
                     FaceRounding(e, theme_.cornerRadius), ImDrawFlags_RoundCornersTop);
}

void UiGraphics::DrawRadial(ImDrawList& draw, const Image& image, const UiElement& e, ImU32 color) {
  RadialFillFan(e.rect, image.fillMethod, image.fillOrigin, image.fillClockwise, image.fillAmount,
                fan_);
  if (fan_.size() < 3) return;
  ImVec2 pivot = ToScreen(e, fan_[0]);
  // Anti-aliased fringes on every thin triangle of the fan would show as seams.
  ImDrawListFlags flags = draw.Flags;
  draw.Flags &= ~ImDrawListFlags_AntiAliasedFill;
  for (size_t i = 1; i + 1 < fan_.size(); ++i) {
    draw.AddTriangleFilled(pivot, ToScreen(e, fan_[i]), ToScreen(e, fan_[i + 1]), color);
  }
  draw.Flags = flags;
}

void UiGraphics::DrawText(ImDrawList& draw, const Text& text, const UiElement& e) {
  const std::vector<TextRun>& runs = text.Runs();
  if (runs.empty()) return;
  TextLayoutInput in;
  in.runs = &runs;
  in.scale = e.pixelsPerUnit;
  // A phone's small screen scales the layout down; text stays at a size that reads.
  in.minSize = theme_.minTextPoints;
  in.baseSize = std::max(static_cast<float>(text.fontSize) * e.pixelsPerUnit, in.minSize);
  in.width = e.max.x - e.min.x;
  in.height = e.max.y - e.min.y;
  in.alignment = text.alignment;
  bool styleBold = text.fontStyle == FontStyle::Bold || text.fontStyle == FontStyle::BoldAndItalic;
  MeasureText measure = [&](std::string_view s, float size, bool bold) {
    ImFont* font = FontOr(bold || styleBold ? fonts_.bold : fonts_.regular);
    return font->CalcTextSizeA(size, 1e9f, 0, s.data(), s.data() + s.size()).x;
  };
  LayoutText(in, measure, words_, layout_);
  ImVec4 clip(e.min.x - 2, e.min.y - in.height, e.max.x + 2, e.max.y + in.height);
  for (const PlacedWord& w : words_) {
    const TextRun& run = runs[static_cast<size_t>(w.run)];
    ImFont* font = FontOr(run.bold || styleBold ? fonts_.bold : fonts_.regular);
    const char* begin = run.text.data() + w.begin;
    draw.AddText(font, w.size, ImVec2(e.min.x + w.x, e.min.y + w.y), ToImColor(run.color, e.alpha),
                 begin, run.text.data() + w.end, 0, &clip);
  }
}

}  // namespace sc::app
