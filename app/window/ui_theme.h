// The look of the game's UI, from one theme file (content/ui/theme.json): corner rounding
// and rim of every face, the smallest text size, and the states of a control (hovered,
// pressed, disabled) as tints laid over its face. Every key is optional; a missing file
// or key keeps the default below. Colours are "#RRGGBB" or "#RRGGBBAA".
//
//   { "cornerRadius": 8, "rimAlpha": 0.12, "minTextPoints": 14,
//     "buttonFace": "#2F6FB0", "hoverTint": "#FFFFFF28", "pressedTint": "#00000040",
//     "disabledTint": "#282828A0", "titleBar": "#24507E" }
#pragma once

#include <string>

#include "engine/core/math.h"

namespace sc::app {

struct UiTheme {
  float cornerRadius = 8;    // canvas units; thin strips and full-screen faces stay square
  float rimAlpha = 0.12f;    // the faint white edge of an opaque face, 0..1
  float minTextPoints = 14;  // window points: below this a phone's text stops reading
  Color buttonFace{0.18f, 0.44f, 0.69f, 1};  // a button that has no graphic of its own
  Color hoverTint{1, 1, 1, 0.16f};
  Color pressedTint{0, 0, 0, 0.25f};
  Color disabledTint{0.16f, 0.16f, 0.16f, 0.63f};
  Color titleBar{0.14f, 0.31f, 0.49f, 1};  // a panel's title bar
};

// Reads `path` into `out` (keys absent from the file keep their values). False with a
// reason for a file that exists but does not parse or holds a value of the wrong kind; a
// missing file is not an error.
bool LoadUiTheme(const std::string& path, UiTheme& out, std::string& error);

}  // namespace sc::app
