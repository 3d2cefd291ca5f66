#include <gtest/gtest.h>

#include <sstream>

#include "app/headless/script.h"
#include "app/headless/script_runner.h"
#include "engine/ui/text.h"

namespace sc::app {
namespace {

TEST(Script, TokensQuotesVectorsAndComments) {
  std::vector<ScriptLine> lines;
  std::string error;
  ASSERT_TRUE(ParseScriptText(
      "# a comment\n\nexpect text Canvas/Coins == \"1 200 # not a comment\"\n"
      "move Player (1, 2.5, -3)   # trailing\n",
      lines, error));
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].number, 3);
  EXPECT_EQ(lines[0].tokens,
            (std::vector<std::string>{"expect", "text", "Canvas/Coins", "==",
                                      "\"1 200 # not a comment\""}));
  EXPECT_EQ(lines[1].tokens, (std::vector<std::string>{"move", "Player", "(1,2.5,-3)"}));
  std::string s;
  EXPECT_TRUE(Unquote("\"say \\\"hi\\\"\"", s));
  EXPECT_EQ(s, "say \"hi\"");
  EXPECT_FALSE(ParseScriptText("print text \"open", lines, error));
  EXPECT_NE(error.find("line 1"), std::string::npos);
}

TEST(Script, ExpectationComparisons) {
  struct Row {
    const char* actual;
    const char* op;
    const char* expected;
    bool ok;
  } rows[] = {
      {"37.5", "==", "37.5", true},   {"3", "==", "3.0", true},     {"3", "!=", "4", true},
      {"MainMenu", "==", "MainMenu", true}, {"MainMenu", "==", "MAINMENU", false},
      {"10", "<", "9", false},        {"10", ">", "9", true},       {"45%", "contains", "5%", true},
      {"45%", "!contains", "%", false},
  };
  for (const Row& r : rows) {
    bool ok = false;
    std::string error;
    ASSERT_TRUE(CompareExpectation(r.actual, r.op, r.expected, ok, error)) << error;
    EXPECT_EQ(ok, r.ok) << r.actual << " " << r.op << " " << r.expected;
  }
  bool ok = false;
  std::string error;
  EXPECT_FALSE(CompareExpectation("abc", "<", "b", ok, error)) << "ordering needs numbers";
}

// Runs `text` against a bare runtime whose world the test has filled.
int RunText(Runtime& rt, const std::string& text, std::string& out, std::string& err) {
  std::vector<ScriptLine> lines;
  std::string error;
  EXPECT_TRUE(ParseScriptText(text, lines, error)) << error;
  std::ostringstream o, e;
  ScriptRunner runner(rt, 60, o, e);
  int code = runner.Run(lines, "t.play");
  out = o.str();
  err = e.str();
  return code;
}

TEST(ScriptRunner, QuotedPathsAndTellingDestroyedFromHidden) {
  Runtime rt{RuntimeConfig{}};
  World& w = rt.GetWorld();
  SceneObject& sources = w.CreateObject("All Audio Sources");
  w.CreateObject("Music Box", &sources).SetActive(false);
  w.CreateObject("Sign", &sources).AddComponent<Text>()->text = "old";
  w.Destroy(&w.CreateObject("Horn", &sources));
  std::string out, err;
  int code = RunText(rt,
                     "expect active \"All Audio Sources\" == true\n"
                     "print active \"All Audio Sources/Music Box\"\n"
                     "print exists \"All Audio Sources/Music Box\"\n"
                     "print exists \"All Audio Sources/Horn\"\n"
                     "print exists Nowhere\n"
                     "set \"All Audio Sources/Sign:Text.text\" \"new text\"\n"
                     "expect field \"All Audio Sources/Sign:Text.text\" == \"new text\"\n"
                     "expect text \"All Audio Sources/Sign\" == \"new text\"\n"
                     "frames 1\n"
                     "print exists \"All Audio Sources/Horn\"\n",
                     out, err);
  EXPECT_EQ(code, kExitOk) << err;
  EXPECT_EQ(out, "false\ntrue\nfalse\nfalse\nfalse\n")
      << "hidden objects exist; destroyed ones, pending or gone, do not";
}

}  // namespace
}  // namespace sc::app
