// Draws UI images and texts: images as a plain rounded face in their tint (never a name)
// or, for the sprites ui_icons.h names, as that icon's shape; a button's image as a raised
// face with a gradient and a border that shows the button's state; Filled images as the
// visible part only (a bar or a radial wedge); texts as their styled runs, rich-text
// colours included, wrapped and aligned in their rectangle, with the theme's shadow (and
// over the 3D view its outline). Panels' title bars carry their declared title.
#pragma once

#include <vector>

#include "app/window/imgui_layer.h"
#include "app/window/ui_element.h"
#include "app/window/ui_text_layout.h"
#include "app/window/ui_theme.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace sc::app {

// How a face is drawn: a plain face, or a button's in one of its states.
enum class FaceState { Plain, Normal, Hovered, Pressed, Disabled };

// The two ends of a button face's gradient, top and bottom, in the state's colours.
struct FaceColors {
  Color top, bottom;
};
FaceColors ButtonFaceColors(Color tint, FaceState state, const UiTheme& theme);

// Where a text sits: on a face of its own (it gets a shadow) or over the 3D view (an
// outline as well); dimmed on a disabled button; moved down with a pressed one.
struct TextSetting {
  bool onFace = false;
  bool dimmed = false;
  float dropPixels = 0;
};

class UiGraphics {
 public:
  // Both must outlive the graphics.
  UiGraphics(const UiFonts& fonts, const UiTheme& theme) : fonts_(fonts), theme_(theme) {}

  void DrawImage(ImDrawList& draw, const Image& image, const UiElement& e,
                 FaceState state = FaceState::Plain);
  // A raised button face in `tint` (a button with no graphic of its own gets the theme's).
  void DrawButtonFace(ImDrawList& draw, Color tint, const UiElement& e, FaceState state) const;
  void DrawText(ImDrawList& draw, const Text& text, const UiElement& e, const TextSetting& how);
  // A band across the element's top, `height` canvas units, with the face's top corners,
  // and `title` (may be empty: the panel's own heading text lies on the band) centred in it.
  void DrawTitleBar(ImDrawList& draw, const UiElement& e, float height,
                    const std::string& title) const;
  // A plain label centred in a rectangle (a disabled input field's text).
  void DrawLabel(ImDrawList& draw, const char* text, ImVec2 min, ImVec2 max, float size,
                 ImU32 color) const;
  // How deep a button's face sinks while pressed, in pixels (0 for a button too small).
  float PressDepth(const UiElement& e) const;

 private:
  void DrawRadial(ImDrawList& draw, const Image& image, const UiElement& e, ImU32 color);
  void DrawPlainFace(ImDrawList& draw, const Image& image, const UiElement& e, ImU32 tint) const;
  // One piece of text with the theme's outline (when asked) and shadow under it.
  void DrawStyled(ImDrawList& draw, ImFont* font, float size, ImVec2 at, Color color, float alpha,
                  bool outline, const char* begin, const char* end, const ImVec4* clip) const;
  ImVec2 ToScreen(const UiElement& e, Vec2 canvasPoint) const;

  const UiFonts& fonts_;
  const UiTheme& theme_;
  std::vector<Vec2> fan_;
  std::vector<PlacedWord> words_;
  TextLayoutScratch layout_;
};

}  // namespace sc::app
