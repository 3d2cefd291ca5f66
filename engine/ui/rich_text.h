// Rich-text markup in UI texts: <color=NAME|#RRGGBB|#RRGGBBAA>...</color>, <b>...</b>,
// <i>...</i> and <size=N>...</size>, nestable. Texts keep the raw string; these helpers give
// the plain text and the styled runs the front end draws.
//
// Colour names: aqua, black, blue, brown, cyan, darkblue, fuchsia, green, grey, gray,
// lightblue, lime, magenta, maroon, navy, olive, orange, purple, red, silver, teal, white,
// yellow (#FFFF00), in any letter case; a value may be quoted. A tag that is not one of these,
// or does not parse, or a closing tag with nothing open, stays in the text as written.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace sc {

struct TextRun {
  std::string text;
  Color color;
  bool bold = false;
  bool italic = false;
  int size = 0;  // font size in canvas units; 0 = the text's own size
};

// The text without its markup.
std::string StripRichText(std::string_view raw);
// Splits the text into runs of one style, in order; adjacent runs differ in style. `out` is
// cleared first. An empty text gives no runs.
void ParseRichText(std::string_view raw, Color baseColor, std::vector<TextRun>& out);
// A colour value as the <color> tag takes it. False (and `out` untouched) when it does not
// parse.
bool ParseRichTextColor(std::string_view value, Color& out);

}  // namespace sc
