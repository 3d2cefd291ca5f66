/*
 * Reads each script line with a CLI11 parser made just for it, then copies over the options that
 * the line contains and the command line did not give.
 */
#include "app/cli/script_options.h"

#include <CLI/CLI.hpp>

#include "app/cli/validators.h"
#include "app/numbers.h"

namespace sc::app {
namespace {

struct Header {
  std::string scene;
  uint64_t seed = 0;
  double fps = 60;
};

// Leaves o.given as it is, so a later script line overrides an earlier one.
void Take(const CLI::App& app, const char* name, const Options& o, auto& to, const auto& from) {
  if (app.get_option(name)->count() > 0 && !o.Given(name)) to = from;
}

}  // namespace

bool ApplyScriptOptions(const std::vector<ScriptOptionLine>& lines, const std::string& file,
                        Options& o, std::string& error) {
  for (const ScriptOptionLine& line : lines) {
    Header h;
    CLI::App app("runner options of a play script", "#!");
    // Removes --help, so that a script line using it is refused as an unknown option.
    app.set_help_flag();
    app.add_option("--scene", h.scene);
    app.add_option("--seed", h.seed)->check(Unsigned64());
    app.add_option("--fps", h.fps)->check(RealIn(0, kMaxFps, true));
    try {
      app.parse(line.text, false);
    } catch (const CLI::ParseError& e) {
      error = file + ":" + std::to_string(line.number) + ": " + Shorten(e.what());
      return false;
    }
    Take(app, "--scene", o, o.scene, h.scene);
    Take(app, "--seed", o, o.seed, h.seed);
    Take(app, "--fps", o, o.fps, h.fps);
  }
  return true;
}

}  // namespace sc::app
