/*
 * Runs markup through ParseRichText and LayoutText and checks where each word lands. A simple
 * measuring function stands in for a real font, so positions can be worked out by hand. Words
 * point back to their run by index, which is how the tests recover both text and colour.
 */
#include "app/window/ui_text_layout.h"

#include <gtest/gtest.h>

namespace sc::app {
namespace {

// Every character is half the font size wide: easy arithmetic.
const MeasureText kHalfEm = [](std::string_view s, float size, bool) {
  // Counts bytes, which equals characters for the plain ASCII used here; the last argument has no
  // effect.
  return static_cast<float>(s.size()) * size * 0.5f;
};

// Word() cuts its text out of the run that the word indexes, so runs and words must come from the
// same layout.
struct Laid {
  std::vector<TextRun> runs;
  std::vector<PlacedWord> words;
  TextLayoutScratch scratch;
  std::string Word(size_t i) const {
    const PlacedWord& w = words[i];
    return runs[static_cast<size_t>(w.run)].text.substr(static_cast<size_t>(w.begin),
                                                        static_cast<size_t>(w.end - w.begin));
  }
};

Laid Lay(const std::string& markup, float width, TextAnchor anchor, float height = 100) {
  Laid l;
  ParseRichText(markup, Color::White(), l.runs);
  TextLayoutInput in;
  in.runs = &l.runs;
  in.baseSize = 10;
  in.width = width;
  in.height = height;
  in.alignment = anchor;
  LayoutText(in, kHalfEm, l.words, l.scratch);
  return l;
}

TEST(UiTextLayout, WrapsWordsAtTheWidthAndBreaksAtNewlines) {
  // Words of 5 px per character at size 10: "aaaa" is 20 px, a space 5 px.
  Laid l = Lay("aaaa bbbb cccc\ndd", 50, TextAnchor::UpperLeft);
  // "aaaa bbbb" takes 20 + 5 + 20 = 45 of the 50 px; " cccc" would make it 70, so that word wraps
  // to y = 12, and the newline sends "dd" to 24.
  ASSERT_EQ(l.words.size(), 4u);
  struct Expect {
    const char* word;
    float x, y;
  } expected[] = {{"aaaa", 0, 0}, {"bbbb", 25, 0}, {"cccc", 0, 12}, {"dd", 0, 24}};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(l.Word(i), expected[i].word);
    EXPECT_FLOAT_EQ(l.words[i].x, expected[i].x) << expected[i].word;
    EXPECT_FLOAT_EQ(l.words[i].y, expected[i].y) << expected[i].word;
  }
}

TEST(UiTextLayout, AlignsEachLineAndTheBlock) {
  struct Row {
    TextAnchor anchor;
    float x, y;  // of the single word "abcd" (20 × 12 px) in a 100 × 100 box
  } rows[] = {{TextAnchor::UpperLeft, 0, 0},
              {TextAnchor::MiddleCenter, 40, 44},
              {TextAnchor::LowerRight, 80, 88},
              {TextAnchor::UpperCenter, 40, 0},
              {TextAnchor::MiddleLeft, 0, 44}};
  for (const Row& r : rows) {
    // The spare room is 100 - 20 = 80 across and 100 - 12 = 88 down; centring takes half of it, 40
    // and 44.
    Laid l = Lay("abcd", 100, r.anchor);
    ASSERT_EQ(l.words.size(), 1u);
    EXPECT_FLOAT_EQ(l.words[0].x, r.x) << static_cast<int>(r.anchor);
    EXPECT_FLOAT_EQ(l.words[0].y, r.y) << static_cast<int>(r.anchor);
  }
}

TEST(UiTextLayout, ColouredRunsJoinWithoutAGapAndKeepTheirColours) {
  Laid l = Lay("<color=red>12</color>/50 coins", 200, TextAnchor::UpperLeft);
  // The colour change splits "12/50" in two although no space parts it; 2 characters of 5 px put
  // "/50" at 10.
  ASSERT_EQ(l.words.size(), 3u);
  EXPECT_EQ(l.Word(0), "12");
  EXPECT_EQ(l.Word(1), "/50");
  EXPECT_FLOAT_EQ(l.words[1].x, 10) << "no space between the runs";
  EXPECT_EQ(l.runs[static_cast<size_t>(l.words[0].run)].color, Color::Red());
  EXPECT_EQ(l.runs[static_cast<size_t>(l.words[1].run)].color, Color::White());
}

}  // namespace
}  // namespace sc::app
