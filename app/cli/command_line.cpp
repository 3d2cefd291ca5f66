/*
 * Fills one Options object from an argument list by way of a CLI11 parser. The Add functions bind
 * options to its fields, and the callback of the subcommand that is finally chosen writes the name
 * into o.command. ParseCommandLine first adjusts the arguments, then parses, which runs that
 * callback, and last notes in o.given which options were used. The options in a script's own lines
 * are checked against that record, so it must be complete before they are applied.
 */
#include "app/cli/command_line.h"

#include <algorithm>

#include <CLI/CLI.hpp>

#include "app/cli/validators.h"
#include "app/numbers.h"

namespace sc::app {
namespace {

// The options of a game session, the window's and the headless runner's alike.
struct SessionOptions {
  // The CLI::App owns these options, so the pointers end with it. They are kept so that a
  // subcommand can add exclusions of its own.
  CLI::Option* script = nullptr;
  CLI::Option* frames = nullptr;
  CLI::Option* seconds = nullptr;
};

// Binds to `o` by reference, so `o` has to outlive parsing. --frames and --seconds go through
// functions that run when the option is present; otherwise their fields are left alone and a
// reader can tell absence from a given 0.
SessionOptions AddSessionOptions(CLI::App& cmd, Options& o) {
  SessionOptions s;
  cmd.add_option("--scene", o.scene, "scene to start (default: the first of the build list)");
  s.script = cmd.add_option("--script", o.script, "play script to run");
  cmd.add_option("--data-dir", o.dataDir, "folder of the store, save file and analytics");
  cmd.add_option("--content", o.contentDir, "content folder (default: found beside the program)");
  cmd.add_option("--seed", o.seed, "seed of the random generators")->check(Unsigned64());
  cmd.add_option("--fps", o.fps, "game frames per second (default 60)")
      ->check(RealIn(0, kMaxFps, true));
  s.frames = cmd.add_option_function<long>(
                    "--frames", [&o](const long& n) { o.frames = n; }, "frames to run")
                 ->check(WholeIn(0, kMaxFrames));
  s.seconds = cmd.add_option_function<double>(
                     "--seconds", [&o](const double& v) { o.seconds = v; }, "seconds to run")
                  ->check(RealIn(0, kMaxSeconds, true));
  // Either one fixes the length, so `--frames 100 --seconds 5` is refused. In CLI11 an exclusion
  // works in both directions.
  s.frames->excludes(s.seconds);
  return s;
}

void AddPlay(CLI::App& app, Options& o) {
  CLI::App* play = app.add_subcommand("play", "play in a window (the default)");
  // The returned handles are not needed: unlike `run`, `play` accepts a script together with
  // --frames or --seconds.
  AddSessionOptions(*play, o);
  play->add_option("--screenshot", o.screenshot, "write the last frame as a PNG, then exit");
  play->add_option("--record", o.record, "write the session as a play script");
  play->add_option("--width", o.windowWidth, "window width in points (default 1280)")
      ->check(WholeIn(320, 7680));
  play->add_option("--height", o.windowHeight, "window height in points (default 720)")
      ->check(WholeIn(240, 4320));
  play->add_flag("--trace", o.trace, "print every log line on stdout");
  play->callback([&o] { o.command = "play"; });
}

void AddRun(CLI::App& app, Options& o) {
  CLI::App* run = app.add_subcommand("run", "run without a window");
  SessionOptions s = AddSessionOptions(*run, o);
  // A script decides how long it runs.
  s.script->excludes(s.frames);
  s.script->excludes(s.seconds);
  run->add_flag("--headless", o.headless, "no window (the only way `run` runs)");
  run->add_flag("--trace", o.trace, "print every log line, event and scene load");
  run->callback([&o] { o.command = "run"; });
}

void AddSoak(CLI::App& app, Options& o) {
  CLI::App* soak = app.add_subcommand("soak", "every scene under random input, invariants checked");
  // The 60 of the help text is not stored here; without the option o.seconds is left alone, so its
  // reader supplies the default.
  soak->add_option_function<double>(
          "--seconds", [&o](const double& v) { o.seconds = v; },
          "wall-clock seconds to soak (default 60)")
      ->check(RealIn(0, kMaxSeconds, true));
  soak->add_option("--seed", o.seed, "seed of the random input (default 1)")->check(Unsigned64());
  soak->add_option("--data-dir", o.dataDir, "folder of the store, save file and analytics");
  soak->add_option("--content", o.contentDir, "content folder");
  soak->callback([&o] { o.command = "soak"; });
}

void AddTools(CLI::App& app, Options& o) {
  CLI::App* prefs = app.add_subcommand("prefs", "the preference store");
  prefs->require_subcommand(1);
  CLI::App* show = prefs->add_subcommand("show", "print the store as JSON, keys sorted");
  show->add_option("--data-dir", o.dataDir, "folder of the store");
  show->callback([&o] { o.command = "prefs show"; });

  CLI::App* scenes = app.add_subcommand("scenes", "list the build's scenes");
  scenes->add_option("--content", o.contentDir, "content folder");
  scenes->callback([&o] { o.command = "scenes"; });

  CLI::App* save = app.add_subcommand("save", "the achievement save file");
  save->require_subcommand(1);
  CLI::App* saveShow = save->add_subcommand("show", "print the save file as JSON");
  saveShow->add_option("FILE", o.file, "save file")->required();
  saveShow->callback([&o] { o.command = "save show"; });
  CLI::App* saveNew = save->add_subcommand("new", "write a fresh save file");
  saveNew->add_option("FILE", o.file, "save file")->required();
  saveNew->add_flag("--force", o.force, "replace an existing file");
  saveNew->callback([&o] { o.command = "save new"; });
}

// get_subcommands without a filter returns the subcommands that were parsed, so this follows the
// chosen path: for `prefs show --data-dir d` it goes from the app to prefs to show and adds
// --data-dir.
void CollectGiven(const CLI::App& app, Options& o) {
  for (const CLI::Option* opt : app.get_options()) {
    if (opt->count() > 0) o.given.push_back(opt->get_name());
  }
  for (const CLI::App* sub : app.get_subcommands()) CollectGiven(*sub, o);
}

}  // namespace

std::optional<int> ParseCommandLine(std::vector<std::string> args, Options& o, std::ostream& out,
                                    std::ostream& err) {
  CLI::App app("Steel City", "steelcity");
  app.require_subcommand(1);
  AddPlay(app, o);
  AddRun(app, o);
  AddSoak(app, o);
  AddTools(app, o);
  if (!args.empty() && args[0] == "help") args[0] = "--help";  // as before the parser
  // Decided before `play` is inserted, so that a leading -h gives the top-level help and not that
  // of `play`.
  bool helpAsked = !args.empty() && (args[0] == "-h" || args[0] == "--help");
  // `--fps 30` becomes `play --fps 30`. From here on args[0] exists, which the lookup below relies
  // on.
  if (args.empty() || (args[0].rfind("-", 0) == 0 && !helpAsked)) args.insert(args.begin(), "play");
  if (!helpAsked &&
      app.get_subcommands([&](CLI::App* s) { return s->get_name() == args[0]; }).empty()) {
    err << "unknown command " << Shorten(args[0]) << "\nRun with --help for more information.\n";
    return 2;
  }
  std::reverse(args.begin(), args.end());  // CLI11 takes them last first
  try {
    app.parse(args);
  } catch (const CLI::ParseError& e) {
    // Prints the help or the error. CLI11 has a separate code for each kind of error; they are
    // folded into 2.
    int code = app.exit(e, out, err);
    return code == static_cast<int>(CLI::ExitCodes::Success) ? 0 : 2;
  }
  CollectGiven(app, o);
  return std::nullopt;
}

}  // namespace sc::app
