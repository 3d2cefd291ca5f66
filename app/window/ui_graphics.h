// Draws UI images and texts: images as a plain rounded face in their tint (never a name)
// or, for the sprites ui_icons.h names, as that icon's shape; Filled images as
// the visible part only (a bar or a radial wedge); texts as their styled runs, rich-text
// colours included, wrapped and aligned in their rectangle.
#pragma once

#include <vector>

#include "app/window/imgui_layer.h"
#include "app/window/ui_element.h"
#include "app/window/ui_text_layout.h"
#include "app/window/ui_theme.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace sc::app {

class UiGraphics {
 public:
  // Both must outlive the graphics.
  UiGraphics(const UiFonts& fonts, const UiTheme& theme) : fonts_(fonts), theme_(theme) {}

  void DrawImage(ImDrawList& draw, const Image& image, const UiElement& e);
  void DrawText(ImDrawList& draw, const Text& text, const UiElement& e);
  // A band across the element's top, `height` canvas units, with the face's top corners.
  void DrawTitleBar(ImDrawList& draw, const UiElement& e, float height) const;
  // A plain label centred in a rectangle (a disabled input field's text).
  void DrawLabel(ImDrawList& draw, const char* text, ImVec2 min, ImVec2 max, float size,
                 ImU32 color) const;

 private:
  void DrawRadial(ImDrawList& draw, const Image& image, const UiElement& e, ImU32 color);
  ImVec2 ToScreen(const UiElement& e, Vec2 canvasPoint) const;

  const UiFonts& fonts_;
  const UiTheme& theme_;
  std::vector<Vec2> fan_;
  std::vector<PlacedWord> words_;
  TextLayoutScratch layout_;
};

}  // namespace sc::app
