// The look of the game's UI, from one theme file (content/ui/theme.json): the font and its
// sizes, the shadow and outline of text, corner rounding and rim of every face, the faces
// of buttons in their states (hovered, pressed, disabled), panels' title bars and the
// padding inside them. Every key is optional; a missing file or key keeps the default
// below. Colours are "#RRGGBB" or "#RRGGBBAA". Sizes are canvas units unless they say
// "Points" (window points, the same on every canvas).
//
//   { "font": "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
//     "boldFont": "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
//     "minTextPoints": 14, "labelPoints": 18, "titleSize": 34,
//     "textShadow": "#00000090", "shadowPoints": 1.5,
//     "textOutline": "#000000B0", "outlinePoints": 1.25,
//     "cornerRadius": 8, "rimAlpha": 0.12, "padding": 14,
//     "buttonFace": "#2F6FB0", "buttonLight": 0.16, "buttonDark": 0.2,
//     "buttonBorder": "#00000070", "buttonDepth": 4,
//     "hoverTint": "#FFFFFF28", "pressedTint": "#00000040", "disabledTint": "#282828A0",
//     "titleBar": "#24507E", "titleText": "#FFFFFF",
//     "icons": { "trophy_gold": "icon:trophy", "trophy_grey": "icon:trophy #8A8F98" } }
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/window/ui_icons.h"
#include "engine/core/math.h"

namespace sc::app {

// A sprite the scenes name for art the game does not ship, drawn as one of the icons
// instead, in its own colour when the entry gives one: "trophy_grey": "icon:trophy #8A8F98".
struct IconAlias {
  std::string sprite;
  IconShape shape = IconShape::None;
  bool recolor = false;
  Color color;
};

struct UiTheme {
  // TrueType faces of the game's text; the built-in font stands in for a missing one.
  std::string font = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  std::string boldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
  float minTextPoints = 14;  // below this a phone's text stops reading
  float labelPoints = 18;    // the touch controls' and the ad screens' labels
  float titleSize = 34;      // a panel's declared title, in its title bar
  // Text not on a face of its own (over the 3D view) gets the outline; all light text gets
  // the shadow, down and to the right.
  Color textShadow{0, 0, 0, 0.56f};
  float shadowPoints = 1.5f;
  Color textOutline{0, 0, 0, 0.69f};
  float outlinePoints = 1.25f;
  float cornerRadius = 8;                    // thin strips and full-screen faces stay square
  float rimAlpha = 0.12f;                    // the faint white edge of an opaque face, 0..1
  float padding = 14;                        // inside panels: a title's inset from the bar's ends
  Color buttonFace{0.18f, 0.44f, 0.69f, 1};  // a button that has no graphic of its own
  // A button's face runs from its tint lightened by buttonLight at the top to its tint
  // darkened by buttonDark at the bottom, inside a border, on a drop shadow buttonDepth
  // deep that it sinks into while pressed.
  float buttonLight = 0.16f;
  float buttonDark = 0.2f;
  Color buttonBorder{0, 0, 0, 0.44f};
  float buttonDepth = 4;
  Color hoverTint{1, 1, 1, 0.16f};
  Color pressedTint{0, 0, 0, 0.25f};
  Color disabledTint{0.16f, 0.16f, 0.16f, 0.63f};
  Color titleBar{0.14f, 0.31f, 0.49f, 1};  // a panel's title bar
  Color titleText{1, 1, 1, 1};
  std::vector<IconAlias> icons;  // "icons": { sprite: "icon:NAME [#colour]", ... }

  // The alias for `sprite`, or null (a few entries, told apart by length first).
  const IconAlias* IconAliasFor(std::string_view sprite) const;
};

// Shades of a theme colour (alpha kept): towards white, towards black, towards grey.
inline Color Lighten(Color c, float amount) {
  return {c.r + (1 - c.r) * amount, c.g + (1 - c.g) * amount, c.b + (1 - c.b) * amount, c.a};
}
inline Color Darken(Color c, float amount) {
  float k = 1 - amount;
  return {c.r * k, c.g * k, c.b * k, c.a};
}
// A disabled control's face: most of its colour gone, a little darker.
inline Color Greyed(Color c) {
  float grey = (c.r * 0.3f + c.g * 0.59f + c.b * 0.11f) * 0.8f;
  auto mix = [grey](float v) { return grey + (v - grey) * 0.2f; };
  return {mix(c.r), mix(c.g), mix(c.b), c.a};
}

// Reads `path` into `out` (keys absent from the file keep their values). False with a
// reason for a file that exists but does not parse or holds a value of the wrong kind; a
// missing file is not an error.
bool LoadUiTheme(const std::string& path, UiTheme& out, std::string& error);

// The game's theme, `ui/theme.json` under the content folder; the defaults, with a
// warning, when that file is refused.
UiTheme LoadGameTheme(const std::string& contentRoot);

}  // namespace sc::app
