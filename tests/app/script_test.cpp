/*
 * Checks the script language from the bottom up: splitting text into tokens, comparing values,
 * then running whole scripts against a runtime. Parsed lines carry their line number, which the
 * runner puts in front of its error messages. The runner tests mostly go through RunText, which
 * parses and runs a text and hands back the exit code with both outputs. Commands act on the World
 * of the runtime passed in, so a test can prepare objects first and inspect them afterwards.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "app/headless/game_commands.h"
#include "app/headless/script.h"
#include "app/headless/script_runner.h"
#include "engine/platform/platform.h"
#include "engine/ui/text.h"

namespace sc::app {
namespace {

// The first text has a comment and a blank line ahead of two commands, with a # inside quotes that
// must stay part of the string.
TEST(Script, TokensQuotesVectorsAndComments) {
  std::vector<ScriptLine> lines;
  std::string error;
  ASSERT_TRUE(
      ParseScriptText("# a comment\n\nexpect text Canvas/Coins == \"1 200 # not a comment\"\n"
                      "move Player (1, 2.5, -3)   # trailing\n",
                      lines, error));
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].number, 3);
  // A quoted token keeps its quotes here; Unquote takes them off later.
  EXPECT_EQ(lines[0].tokens, (std::vector<std::string>{"expect", "text", "Canvas/Coins",
                                                       "==", "\"1 200 # not a comment\""}));
  // A vector in parentheses becomes one token with its inner spaces removed.
  EXPECT_EQ(lines[1].tokens, (std::vector<std::string>{"move", "Player", "(1,2.5,-3)"}));
  std::string s;
  EXPECT_TRUE(Unquote("\"say \\\"hi\\\"\"", s));
  EXPECT_EQ(s, "say \"hi\"");
  // The last argument is the name put in front of the line number in the error.
  EXPECT_FALSE(ParseScriptText("print text \"open", lines, error, nullptr, "t.play"));
  EXPECT_EQ(error, "t.play:1: unterminated string");
}

// Values that are both numbers compare as numbers: 3 equals 3.0, and 10 is not less than 9
// although it would sort first as text. Other values compare as text, with case mattering, and
// contains looks for a piece of text.
TEST(Script, ExpectationComparisons) {
  struct Row {
    const char* actual;
    const char* op;
    const char* expected;
    bool ok;
  } rows[] = {
      {"37.5", "==", "37.5", true},
      {"3", "==", "3.0", true},
      {"3", "!=", "4", true},
      {"MainMenu", "==", "MainMenu", true},
      {"MainMenu", "==", "MAINMENU", false},
      {"10", "<", "9", false},
      {"10", ">", "9", true},
      {"45%", "contains", "5%", true},
      {"45%", "!contains", "%", false},
  };
  for (const Row& r : rows) {
    bool ok = false;
    std::string error;
    ASSERT_TRUE(CompareExpectation(r.actual, r.op, r.expected, ok, error)) << error;
    EXPECT_EQ(ok, r.ok) << r.actual << " " << r.op << " " << r.expected;
  }
  // The return value says whether the comparison could be made at all, while ok holds its outcome.
  // Ordering two words cannot be made, so the call itself returns false.
  bool ok = false;
  std::string error;
  EXPECT_FALSE(CompareExpectation("abc", "<", "b", ok, error)) << "ordering needs numbers";
}

// Runs `text` against a bare runtime whose world the test has filled.
int RunText(Runtime& rt, const std::string& text, std::string& out, std::string& err) {
  // The parse is checked with EXPECT because gtest's ASSERT macros need a function that returns
  // void.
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

// Paths with spaces are quoted as a whole, including the component and field after the colon. The
// objects cover three states: present, hidden and destroyed.
TEST(ScriptRunner, QuotedPathsAndTellingDestroyedFromHidden) {
  Runtime rt{RuntimeConfig{}};
  World& w = rt.GetWorld();
  SceneObject& sources = w.CreateObject("All Audio Sources");
  w.CreateObject("Music Box", &sources).SetActive(false);
  w.CreateObject("Sign", &sources).AddComponent<Text>()->text = "old";
  // Destroyed before any frame has run. The script asks for Horn both before and after its one
  // frame, and the answer must be false each time.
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
  // Passing expect lines print nothing, so the output holds just the five print results in order.
  EXPECT_EQ(code, kExitOk) << err;
  EXPECT_EQ(out, "false\ntrue\nfalse\nfalse\nfalse\n")
      << "hidden objects exist; destroyed ones, pending or gone, do not";
}

// Each row is a one-line script that must fail with the script error code. The words show that a
// bad value is reported with the command's own usage and allowed range, and that a wrong number of
// arguments gives the usage line.
TEST(ScriptRunner, RefusesNumbersOutOfRangeWithFileAndLine) {
  struct Row {
    const char* line;
    const char* words;
  } rows[] = {
      {"wait inf", "wait S: S needs a number from 0 to 10000000, not inf"},
      {"wait 1e30", "wait S: S needs a number"},
      {"wait nan", "wait S: S needs a number"},
      {"wait -1", "wait S: S needs a number"},
      {"wait", "usage: wait S"},
      {"wait 1 2", "usage: wait S"},
      {"frames 1e30", "frames N: N needs a whole number from 0 to 1000000000, not 1e30"},
      {"frames 2.7", "frames N: N needs a whole number"},
      {"frames 0x10", "frames N: N needs a whole number"},
      {"button Fire1 sideways", "button NAME down|up: expected down|up, not sideways"},
      {"focus away", "expected lost|gained"},
      {"set pref Coins int 99999999999", "from -2147483648 to 2147483647"},
      {"set pref Coins int 1.5", "whole number"},
      {"axis Horizontal nan", "axis NAME VALUE: VALUE needs a number"},
      {"set pref Coins long 3", "expected int|float|string"},
      {"print log 1e30", "print log needs a count"},
  };
  for (const Row& r : rows) {
    // A new runtime for each row keeps the checks on prefs and frame count free of earlier rows.
    Runtime rt{RuntimeConfig{}};
    std::string out, err;
    EXPECT_EQ(RunText(rt, std::string(r.line) + "\n", out, err), kExitScriptError) << r.line;
    // Searching backwards from position 0 can match only at the start, so this tests that the
    // message begins with the file and line.
    EXPECT_EQ(err.rfind("t.play:1: ", 0), 0u) << err;
    EXPECT_NE(err.find(r.words), std::string::npos) << r.line << " -> " << err;
    // A refused command must leave nothing behind: no stored pref and no frame run.
    EXPECT_EQ(rt.Prefs().HasKey("Coins"), false) << r.line;
    EXPECT_EQ(rt.GetWorld().Time().FrameCount(), 0) << r.line;
  }
}

// beforeScene and recorded are independent of each other: axis may run before the scene but is not
// recorded, while move is recorded but may not run before it.
TEST(ScriptRunner, EachCommandsDeclarationSaysWhenItRunsAndWhetherItIsRecorded) {
  struct Row {
    const char* line;
    bool beforeScene;
    bool recorded;
  } rows[] = {
      {"set pref Coins int 3", true, true},
      {"set Player.speed 3", false, true},
      {"ads rewarded ready", true, true},
      {"ads watch full", false, true},
      {"net none", true, true},
      {"clock advance 24", true, true},
      {"axis Horizontal 1", true, false},
      {"click Canvas/Play", false, false},
      {"move Player (1,2,3)", false, true},
      {"wait 1", false, false},
      {"expect scene == A", false, false},
      {"quit", false, true},
  };
  Runtime rt{RuntimeConfig{}};
  std::ostringstream out, err;
  ScriptRunner runner(rt, 60, out, err);
  AddGameCommands(runner, rt);
  for (const Row& r : rows) {
    std::vector<ScriptLine> lines;
    std::string error;
    ASSERT_TRUE(ParseScriptText(r.line, lines, error)) << error;
    // The lookup needs the whole line, not just its first word: set pref and set Player.speed give
    // different answers for beforeScene, and so do ads rewarded and ads watch.
    const CommandSpec* spec = runner.FindSpec(lines[0]);
    ASSERT_NE(spec, nullptr) << r.line;
    EXPECT_EQ(spec->beforeScene, r.beforeScene) << r.line;
    EXPECT_EQ(spec->recorded, r.recorded) << r.line;
  }
}

// 3e9 lies above 2147483647, the largest 32-bit int, so it is refused by field name. 20.0 has a
// fraction part of zero and is accepted as 20.
TEST(ScriptRunner, AFloatBeyondAnIntFieldsRangeDoesNotFit) {
  Runtime rt{RuntimeConfig{}};
  Text* sign = rt.GetWorld().CreateObject("Sign").AddComponent<Text>();
  std::string out, err;
  EXPECT_EQ(RunText(rt, "set Sign:Text.fontSize 3e9\n", out, err), kExitScriptError);
  EXPECT_NE(err.find("does not fit fontSize"), std::string::npos) << err;
  EXPECT_EQ(RunText(rt, "set Sign:Text.fontSize 20.0\n", out, err), kExitOk) << err;
  EXPECT_EQ(sign->fontSize, 20);
}

// The token has 100000 characters, yet the message must stay under a few hundred while still
// showing how the token begins. This is checked for an unknown command and for an argument.
TEST(ScriptRunner, QuotesAtMostAShortPieceOfABadToken) {
  Runtime rt{RuntimeConfig{}};
  std::string out, err;
  std::string huge(100000, 'x');
  EXPECT_EQ(RunText(rt, huge + "\n", out, err), kExitScriptError);
  EXPECT_LT(err.size(), 200u);
  EXPECT_NE(err.find("unknown command xxxx"), std::string::npos) << err;
  EXPECT_EQ(RunText(rt, "click " + huge + "\n", out, err), kExitScriptError);
  EXPECT_LT(err.size(), 400u);
}

// Quit is called on the platform device before the script starts. The run must then end with the
// ok code, without running a frame or the print that follows.
TEST(ScriptRunner, TheGamesQuitEndsTheRun) {
  Runtime rt{RuntimeConfig{}};
  FindPlatform(rt.GetWorld()).device->Quit();
  std::string out, err;
  EXPECT_EQ(RunText(rt, "frames 10\nprint scene\n", out, err), kExitOk) << err;
  EXPECT_EQ(rt.GetWorld().Time().FrameCount(), 0) << "no frame after the quit";
  EXPECT_EQ(out, "") << "no command after it either";
}

}  // namespace
}  // namespace sc::app
