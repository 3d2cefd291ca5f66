// Command-line options shared by the window and the headless runner.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace sc::app {

struct Options {
  std::string command;      // play, run, prefs, scenes, save
  std::vector<std::string> positional;
  bool headless = false;
  std::string scene;        // empty = the first scene of the build list
  std::string script;
  std::optional<double> seconds;
  std::optional<long> frames;
  double fps = 60;
  uint64_t seed = 0;
  std::string dataDir;      // empty = the user's data directory
  std::string contentDir;   // empty = found next to the program
  bool trace = false;
  std::string screenshot;
  std::string record;
};

// False with a message in `error` for unknown options or bad values.
bool ParseOptions(int argc, char** argv, Options& out, std::string& error);
std::string ResolveDataDir(const Options& o);
std::string ResolveContentDir(const Options& o, const char* argv0);

}  // namespace sc::app
