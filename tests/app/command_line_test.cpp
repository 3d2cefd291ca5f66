/*
 * Feeds argument lists to the command line parser and checks the three things it gives back: a
 * status, the filled options and the text written to the two streams. An empty status means the
 * options were accepted and the program may go on. Status 2 goes with a message on the error
 * stream, status 0 with help on the output stream.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "app/cli/command_line.h"

namespace sc::app {
namespace {

struct Parsed {
  std::optional<int> status;
  Options options;
  std::string out, err;
};

// Gathers everything one parse produces, so a test can look at status, options and messages
// together. The streams are local and are copied to strings only after the parser has returned.
Parsed Parse(std::vector<std::string> args) {
  Parsed p;
  std::ostringstream out, err;
  p.status = ParseCommandLine(std::move(args), p.options, out, err);
  p.out = out.str();
  p.err = err.str();
  return p;
}

// Each row is a command line that must be refused, with words the error message has to contain.
// The rows cover unknown names, missing values, numbers that are not finite, not whole or out of
// range, and options that exclude each other. The seed 18446744073709551616 is one more than a
// 64-bit unsigned integer can hold.
TEST(CommandLine, RefusesBadCommandLinesWithStatusTwoAndSaysWhy) {
  struct Row {
    std::vector<std::string> args;
    std::vector<const char*> words;  // each in the message
  } rows[] = {
      {{"run", "--headless", "-x"}, {"-x"}},
      {{"scenes", "bogus"}, {"bogus"}},
      {{"bogus"}, {"unknown command bogus"}},
      {{"play", "--scene"}, {"--scene"}},
      {{"run", "--fps", "nan"}, {"--fps", "nan"}},
      {{"run", "--fps", "0"}, {"--fps"}},
      {{"run", "--fps", "1001"}, {"--fps"}},
      {{"run", "--seconds", "inf"}, {"--seconds", "inf"}},
      {{"run", "--seconds", "nan"}, {"--seconds"}},
      {{"run", "--seconds", "1e300"}, {"--seconds"}},
      {{"run", "--seconds", "0"}, {"--seconds"}},
      {{"run", "--frames", "2.7"}, {"--frames", "whole"}},
      {{"run", "--frames", "0x10"}, {"--frames"}},
      {{"run", "--frames", "1e30"}, {"--frames"}},
      {{"run", "--frames", "inf"}, {"--frames"}},
      {{"run", "--frames", "-1"}, {"--frames"}},
      {{"run", "--seed", "1e30"}, {"--seed"}},
      {{"run", "--seed", "inf"}, {"--seed"}},
      {{"run", "--seed", "-1"}, {"--seed"}},
      {{"run", "--seed", "18446744073709551616"}, {"--seed"}},
      {{"run", "--frames", "5", "--seconds", "1"}, {"--frames", "--seconds"}},
      {{"play", "--frames", "5", "--seconds", "1"}, {"--frames", "--seconds"}},
      {{"run", "--script", "a.play", "--frames", "5"}, {"--script", "--frames"}},
      {{"run", "--script", "a.play", "--seconds", "5"}, {"--script", "--seconds"}},
      {{"prefs"}, {"subcommand"}},
      {{"prefs", "show", "extra"}, {"extra"}},
      {{"save", "new"}, {"FILE"}},
      {{"save", "show", "a", "b"}, {"b"}},
      {{"soak", "--seed", "x"}, {"--seed"}},
      {{"soak", "--seconds", "nan", "--seed", "1"}, {"--seconds"}},
  };
  for (const Row& r : rows) {
    std::string line;
    for (const std::string& a : r.args) line += a + " ";
    Parsed p = Parse(r.args);
    // Stops the test here if the line was accepted, since the next check dereferences the status.
    ASSERT_TRUE(p.status.has_value()) << line;
    EXPECT_EQ(*p.status, 2) << line;
    for (const char* word : r.words) {
      EXPECT_NE(p.err.find(word), std::string::npos) << line << "-> " << p.err;
    }
  }
}

// Help may be asked for at the top, after a command or after a subcommand. Each row names a word
// that belongs in that level's text, and the text must go to the output stream, not the error
// stream.
TEST(CommandLine, HelpAtEveryLevelExitsZero) {
  struct Row {
    std::vector<std::string> args;
    const char* word;  // in the help text
  } rows[] = {
      {{"--help"}, "run"},
      {{"help"}, "soak"},
      {{"-h"}, "play"},
      {{"run", "--help"}, "--trace"},
      {{"play", "-h"}, "--record"},
      {{"soak", "--help"}, "--seed"},
      {{"prefs", "--help"}, "show"},
      {{"prefs", "show", "-h"}, "--data-dir"},
      {{"scenes", "--help"}, "--content"},
      {{"save", "new", "--help"}, "--force"},
  };
  for (const Row& r : rows) {
    Parsed p = Parse(r.args);
    ASSERT_TRUE(p.status.has_value()) << r.args[0];
    EXPECT_EQ(*p.status, 0) << r.args[0] << " " << p.err;
    EXPECT_NE(p.out.find(r.word), std::string::npos) << r.args[0] << "-> " << p.out;
  }
}

TEST(CommandLine, ReadsEachSubcommandsOptions) {
  // With no arguments at all the command falls back to play.
  Parsed none = Parse({});
  EXPECT_FALSE(none.status);
  EXPECT_EQ(none.options.command, "play");

  // A script together with a frame budget is accepted here, while the same pair after run is among
  // the refused rows above.
  Parsed play = Parse({"--scene", "Sandbox", "--script", "s.play", "--frames", "3", "--trace"});
  ASSERT_FALSE(play.status) << play.err;
  EXPECT_EQ(play.options.command, "play") << "options alone mean play";
  EXPECT_EQ(play.options.scene, "Sandbox");
  EXPECT_EQ(play.options.frames, 3) << "the window takes a frame budget beside a script";
  EXPECT_TRUE(play.options.trace);

  // The seed is the largest 64-bit unsigned value, which must arrive without losing digits.
  Parsed run = Parse({"run", "--headless", "--seconds", "2.5", "--fps", "30", "--seed",
                      "18446744073709551615", "--trace"});
  ASSERT_FALSE(run.status) << run.err;
  EXPECT_EQ(run.options.command, "run");
  EXPECT_EQ(run.options.seconds, 2.5);
  EXPECT_EQ(run.options.fps, 30);
  EXPECT_EQ(run.options.seed, UINT64_MAX);
  EXPECT_TRUE(run.options.trace);
  // Given tells an option that was typed from one that merely holds its default.
  EXPECT_TRUE(run.options.Given("--fps"));
  EXPECT_FALSE(run.options.Given("--scene"));

  // The two words of a subcommand are joined by a space in command, and a file name containing a
  // space stays one argument.
  Parsed save = Parse({"save", "new", "a file.dat", "--force"});
  ASSERT_FALSE(save.status) << save.err;
  EXPECT_EQ(save.options.command, "save new");
  EXPECT_EQ(save.options.file, "a file.dat");
  EXPECT_TRUE(save.options.force);

  Parsed prefs = Parse({"prefs", "show", "--data-dir", "/tmp/x"});
  ASSERT_FALSE(prefs.status) << prefs.err;
  EXPECT_EQ(prefs.options.command, "prefs show");
  EXPECT_EQ(prefs.options.dataDir, "/tmp/x");
}

}  // namespace
}  // namespace sc::app
