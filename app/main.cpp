// steelcity: `play` (the default) opens the game; `run --headless` runs it without a window;
// `prefs show`, `scenes` and `save show|new` are small tools.
#include <iostream>
#include <string>

#include "app/headless/headless_main.h"
#include "app/options.h"
#include "app/soak/soak.h"
#include "app/tools.h"

namespace {

const char* kUsage =
    "usage: steelcity [play] [--scene NAME] [--script FILE] [--data-dir DIR] [--seed N]\n"
    "                 [--fps F] [--frames N | --seconds S] [--screenshot FILE] [--record FILE]\n"
    "       steelcity run --headless [--scene NAME] [--script FILE] [--seconds S | --frames N]\n"
    "                 [--fps F] [--seed N] [--data-dir DIR] [--trace]\n"
    "       steelcity soak --seconds S --seed N [--data-dir DIR]\n"
    "       steelcity prefs show [--data-dir DIR]\n"
    "       steelcity scenes\n"
    "       steelcity save show|new FILE\n";

}  // namespace

int main(int argc, char** argv) {
  sc::app::Options options;
  std::string error;
  if (!sc::app::ParseOptions(argc, argv, options, error)) {
    std::cerr << error << "\n" << kUsage;
    return 2;
  }
  const std::string& cmd = options.command;
  if (cmd == "run") return sc::app::RunHeadless(options, argv[0]);
  if (cmd == "play") return sc::app::RunPlay(options, argv[0]);
  if (cmd == "soak") {
    sc::app::SoakOptions soak;
    soak.seconds = options.seconds.value_or(60.0);
    soak.seed = options.seed;
    soak.dataDir = options.dataDir;
    soak.contentDir = sc::app::ResolveContentDir(options, argv[0]);
    return sc::app::RunSoak(soak);
  }
  if (cmd == "prefs") return sc::app::PrefsCommand(options, std::cout, std::cerr);
  if (cmd == "save") return sc::app::SaveCommand(options, std::cout, std::cerr);
  if (cmd == "scenes") return sc::app::ScenesCommand(options, argv[0], std::cout, std::cerr);
  if (cmd == "help" || cmd == "--help") {
    std::cout << kUsage;
    return 0;
  }
  std::cerr << "unknown command " << cmd << "\n" << kUsage;
  return 2;
}
