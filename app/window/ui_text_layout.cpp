/*
 * Places styled text in two passes. LayoutText cuts the runs into words and line breaks and feeds
 * them to Builder, which sets words from the left edge and records each line's width, height and
 * first word as it closes. Finish then closes the last line and shifts the words to their
 * alignment, so it has to run once, after the last word.
 */
#include "app/window/ui_text_layout.h"

#include <algorithm>

namespace sc::app {
namespace {

struct LineState {
  float x = 0;           // pen position
  float height = 0;      // tallest word so far
  size_t firstWord = 0;  // index in out
};

// The share of a line's spare width that goes to its left: with 30 pixels spare, a centred line
// moves by 15.
float HorizontalShare(TextAnchor a) {
  switch (a) {
    case TextAnchor::UpperCenter:
    case TextAnchor::MiddleCenter:
    case TextAnchor::LowerCenter:
      return 0.5f;
    case TextAnchor::UpperRight:
    case TextAnchor::MiddleRight:
    case TextAnchor::LowerRight:
      return 1.0f;
    default:
      return 0.0f;
  }
}

float VerticalShare(TextAnchor a) {
  switch (a) {
    case TextAnchor::MiddleLeft:
    case TextAnchor::MiddleCenter:
    case TextAnchor::MiddleRight:
      return 0.5f;
    case TextAnchor::LowerLeft:
    case TextAnchor::LowerCenter:
    case TextAnchor::LowerRight:
      return 1.0f;
    default:
      return 0.0f;
  }
}

// Holds references only, so the input, the measuring function and both outputs must outlive it.
// The three line vectors run in parallel: the same index means the same line in each.
class Builder {
 public:
  Builder(const TextLayoutInput& in, const MeasureText& measure, std::vector<PlacedWord>& out,
          TextLayoutScratch& s)
      : in_(in),
        measure_(measure),
        out_(out),
        widths_(s.widths),
        lineHeights_(s.heights),
        starts_(s.starts) {}

  void Word(int run, int begin, int end, float size, bool bold, bool spaceBefore) {
    const std::string& text = (*in_.runs)[static_cast<size_t>(run)].text;
    std::string_view word(text.data() + begin, static_cast<size_t>(end - begin));
    float w = measure_(word, size, bold);
    // A space at the start of a line has no width.
    float gap = spaceBefore && line_.x > 0 ? measure_(" ", size, bold) : 0;
    // With width 100, the pen at 70, a gap of 5 and a word of 30, the sum 105 moves the word to
    // the next line. A word wider than the rectangle stays on an empty line and overflows, since
    // breaking there would only add blank lines.
    if (line_.x > 0 && line_.x + gap + w > in_.width) {
      Break(size);
      gap = 0;
    }
    out_.push_back({run, begin, end, line_.x + gap, top_, size});
    line_.x += gap + w;
    line_.height = std::max(line_.height, LineHeight(size));
  }

  void Break(float size) {
    Close(size);
    // Close must come first, because it appends the height read here.
    top_ += lineHeights_.back();
    line_ = LineState{0, 0, out_.size()};
  }

  // Aligns every line and the block.
  void Finish(float size) {
    Close(size);
    float total = 0;
    for (float h : lineHeights_) total += h;
    // Negative when the block is taller than the rectangle: height 50 and total 74 give -12 for
    // middle text, which then overflows equally at both ends.
    float dy = (in_.height - total) * VerticalShare(in_.alignment);
    float share = HorizontalShare(in_.alignment);
    size_t line = 0;
    for (size_t i = 0; i < out_.size(); ++i) {
      while (line + 1 < starts_.size() && i >= starts_[line + 1]) ++line;
      out_[i].x += (in_.width - widths_[line]) * share;
      out_[i].y += dy;
    }
  }

 private:
  void Close(float size) {
    widths_.push_back(line_.x);
    // A line without words still takes up height, from the size in force at its break.
    lineHeights_.push_back(line_.height > 0 ? line_.height : LineHeight(size));
    starts_.push_back(line_.firstWord);
  }

  const TextLayoutInput& in_;
  const MeasureText& measure_;
  std::vector<PlacedWord>& out_;
  std::vector<float>& widths_;
  std::vector<float>& lineHeights_;
  std::vector<size_t>& starts_;
  LineState line_;
  float top_ = 0;
};

}  // namespace

void LayoutText(const TextLayoutInput& in, const MeasureText& measure, std::vector<PlacedWord>& out,
                TextLayoutScratch& scratch) {
  out.clear();
  scratch.widths.clear();
  scratch.heights.clear();
  scratch.starts.clear();
  if (!in.runs) return;
  Builder b(in, measure, out, scratch);
  float lastSize = in.baseSize;
  // Lives across runs, so a space ending one run still separates the next run's first word.
  // Repeated spaces collapse into one.
  bool space = false;
  for (size_t r = 0; r < in.runs->size(); ++r) {
    const TextRun& run = (*in.runs)[r];
    float size = run.size > 0 ? static_cast<float>(run.size) * in.scale : in.baseSize;
    // The minimum applies after scaling: a run of 10 units at scale 1.2 is 12 pixels, raised to 14
    // if that is the minimum.
    size = std::max(size, in.minSize);
    lastSize = size;
    const std::string& t = run.text;
    size_t i = 0;
    while (i < t.size()) {
      if (t[i] == '\n') {
        b.Break(size);
        space = false;
        ++i;
      } else if (t[i] == ' ' || t[i] == '\t') {
        space = true;
        ++i;
      } else {
        size_t end = t.find_first_of(" \t\n", i);
        if (end == std::string::npos) end = t.size();
        b.Word(static_cast<int>(r), static_cast<int>(i), static_cast<int>(end), size, run.bold,
               space);
        space = false;
        i = end;
      }
    }
  }
  b.Finish(lastSize);
}

}  // namespace sc::app
