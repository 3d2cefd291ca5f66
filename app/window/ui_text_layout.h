// Lays out a UI text's styled runs inside its rectangle: words wrap at the rectangle's
// width, '\n' breaks lines, and the block is aligned by the text's anchor. Positions are
// pixels from the rectangle's top-left corner, y down (how ImGui draws).
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/ui/rich_text.h"
#include "engine/ui/text.h"

namespace sc::app {

struct PlacedWord {
  int run = 0;             // index into the runs
  int begin = 0, end = 0;  // byte range in the run's text
  float x = 0, y = 0;      // top-left, pixels
  float size = 0;          // font size, pixels
};

// Width in pixels of `text` at `size` pixels (bold when asked).
using MeasureText = std::function<float(std::string_view text, float size, bool bold)>;

struct TextLayoutInput {
  const std::vector<TextRun>* runs = nullptr;
  float baseSize = 14;  // pixels, for runs without their own size
  float minSize = 0;    // pixels: no run is laid out smaller
  float scale = 1;      // pixels per canvas unit (run sizes are canvas units)
  float width = 0;      // the rectangle, pixels
  float height = 0;
  TextAnchor alignment = TextAnchor::UpperLeft;
};

// Per-line working storage, kept by the caller so a steady frame allocates nothing.
struct TextLayoutScratch {
  std::vector<float> widths;
  std::vector<float> heights;
  std::vector<size_t> starts;  // first word of each line
};

// Reuses the storage of `out` and `scratch`.
void LayoutText(const TextLayoutInput& in, const MeasureText& measure, std::vector<PlacedWord>& out,
                TextLayoutScratch& scratch);

// Line height for a font size: the spacing the layout uses.
inline float LineHeight(float size) { return size * 1.2f; }

}  // namespace sc::app
