// steelcity: `play` (the default) opens the game; `run --headless` runs it without a window;
// `soak` plays random input; `prefs show`, `scenes` and `save show|new` are small tools.
// `steelcity --help` (or any subcommand's --help) lists the options.
#include <iostream>
#include <string>
#include <vector>

#include "app/cli/command_line.h"
#include "app/headless/headless_main.h"
#include "app/options.h"
#include "app/session.h"
#include "app/soak/soak.h"
#include "app/tools.h"

namespace {

int RunSession(const sc::app::Options& options, const char* argv0) {
  sc::app::Session session;
  if (auto refused = sc::app::PrepareSession(options, session, std::cerr)) return *refused;
  if (options.command == "run") return sc::app::RunHeadless(session, argv0);
  return sc::app::RunPlay(session, argv0);
}

int RunSoakCommand(const sc::app::Options& o, const char* argv0) {
  std::string error;
  if (!o.dataDir.empty() && !sc::app::PrepareDataDir(o.dataDir, error)) {
    std::cerr << error << "\n";
    return 2;
  }
  sc::app::SoakOptions soak;
  if (o.seconds) soak.seconds = *o.seconds;
  if (o.Given("--seed")) soak.seed = o.seed;
  soak.dataDir = o.dataDir;
  soak.contentDir = sc::app::ResolveContentDir(o, argv0);
  return sc::app::RunSoak(soak);
}

}  // namespace

int main(int argc, char** argv) {
  sc::app::Options options;
  std::vector<std::string> args(argv + 1, argv + argc);
  if (auto done = sc::app::ParseCommandLine(args, options, std::cout, std::cerr)) return *done;
  const std::string& cmd = options.command;
  if (cmd == "run" || cmd == "play") return RunSession(options, argv[0]);
  if (cmd == "soak") return RunSoakCommand(options, argv[0]);
  if (cmd == "prefs show") return sc::app::PrefsCommand(options, std::cout, std::cerr);
  if (cmd == "scenes") return sc::app::ScenesCommand(options, argv[0], std::cout, std::cerr);
  return sc::app::SaveCommand(options, std::cout, std::cerr);
}
