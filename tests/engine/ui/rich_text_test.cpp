/*
 * Checks the markup parser from three sides: plain text with tags removed, styled runs, and a text
 * component that offers both. Tags that are unknown, malformed or unmatched stay in the output as
 * ordinary characters. The component is written through its public fields, so its later reads must
 * notice changes themselves.
 */
#include <gtest/gtest.h>

#include "engine/ui/rich_text.h"
#include "engine/ui/text.h"

namespace sc {
namespace {

constexpr Color kYellow{1, 1, 0, 1};
constexpr Color kRed{1, 0, 0, 1};

TEST(RichText, StripsKnownTagsAndKeepsEverythingElse) {
  struct Row {
    const char* raw;
    const char* plain;
  };
  const Row rows[] = {
      {"YOU ARE REWARDED \n<color=yellow>500 COINS</color>", "YOU ARE REWARDED \n500 COINS"},
      {"<color=#FF0000>AD</color> free", "AD free"},
      {"<b><i>x</i></b><size=40>y</size>", "xy"},
      {"<color=\"red\">q</color>", "q"},
      {"a < b > c", "a < b > c"},
      {"<colour=red>x</colour>", "<colour=red>x</colour>"},
      {"<color=nope>x</color>", "<color=nope>x</color>"},
      {"</color>stray", "</color>stray"},
      {"unclosed <b", "unclosed <b"},
      {"", ""},
  };
  for (const Row& row : rows) EXPECT_EQ(StripRichText(row.raw), row.plain) << row.raw;
}

TEST(RichText, RunsCarryNestedStyles) {
  std::vector<TextRun> runs;
  ParseRichText("Get <color=yellow>5 <b>COINS</b></color><color=#FF000080>!</color>",
                Color::White(), runs);
  // Two closing tags and an opening one sit between COINS and the exclamation mark, yet no empty
  // run appears.
  ASSERT_EQ(runs.size(), 4u);
  EXPECT_EQ(runs[0].text, "Get ");
  EXPECT_EQ(runs[0].color, Color::White());
  EXPECT_EQ(runs[1].text, "5 ");
  EXPECT_EQ(runs[1].color, kYellow);
  EXPECT_EQ(runs[2].text, "COINS");
  EXPECT_TRUE(runs[2].bold);
  EXPECT_EQ(runs[2].color, kYellow);
  EXPECT_EQ(runs[3].text, "!");
  // The last hex pair is alpha: 80 is 128, hence 128 / 255.
  EXPECT_EQ(runs[3].color, (Color{1, 0, 0, 128 / 255.0f}));

  Color c;
  EXPECT_TRUE(ParseRichTextColor("RED", c));
  EXPECT_EQ(c, kRed);
  // Four hex digits are refused, unlike six or eight.
  EXPECT_FALSE(ParseRichTextColor("#FF00", c));
}

TEST(RichText, TextComponentKeepsRawAndReparsesOnChange) {
  World w;
  Text* t = w.CreateObject("label").AddComponent<Text>();
  t->text = "<color=red>AD</color>";
  EXPECT_EQ(t->PlainText(), "AD");
  ASSERT_EQ(t->Runs().size(), 1u);
  EXPECT_EQ(t->Runs()[0].color, kRed);
  // Text and colour both change before the next read, which must drop the runs parsed for AD.
  t->text = "plain";
  t->color = Color::Black();
  ASSERT_EQ(t->Runs().size(), 1u);
  EXPECT_EQ(t->Runs()[0].text, "plain");
  EXPECT_EQ(t->Runs()[0].color, Color::Black());
  t->richText = false;
  t->text = "<b>x</b>";
  EXPECT_EQ(t->PlainText(), "<b>x</b>");
  EXPECT_EQ(t->Runs()[0].text, "<b>x</b>");
}

}  // namespace
}  // namespace sc
