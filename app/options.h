// Command-line options shared by the window and the headless runner.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace sc::app {

// Limits of the numeric options, also used by the play scripts' `#!` lines and commands.
inline constexpr double kMaxFps = 1000;
// About 115 days: far beyond any test, and seconds × fps stays a small whole number.
inline constexpr double kMaxSeconds = 1e7;
inline constexpr int64_t kMaxFrames = 1'000'000'000;

struct Options {
  // play, run, soak, prefs show, scenes, save show, save new
  std::string command;
  bool headless = false;
  std::string scene;  // empty = the first scene of the build list
  std::string script;
  std::optional<double> seconds;
  std::optional<long> frames;
  double fps = 60;
  uint64_t seed = 0;
  std::string dataDir;     // empty = the user's data directory
  std::string contentDir;  // empty = found next to the program
  bool trace = false;
  std::string screenshot;
  std::string record;
  int windowWidth = 0;  // play: the window's size in points (0: the default 1280 × 720)
  int windowHeight = 0;
  std::string file;    // save show|new FILE
  bool force = false;  // save new: replace an existing file
  // The long names given on the command line ("--scene"): a script's `#!` lines fill in
  // only the others.
  std::vector<std::string> given;

  bool Given(const std::string& name) const;
};

std::string ResolveDataDir(const Options& o);
std::string ResolveContentDir(const Options& o, const char* argv0);

}  // namespace sc::app
