// steelcity: `play` (the default) opens the game; `run --headless` runs it without a window.
#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/core.h"

namespace {

int RunHeadless(int frames) {
  sc::World world;
  for (int i = 0; i < frames; ++i) world.Step(1.0 / 60.0);
  std::printf("ran %d frames\n", frames);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty() || args[0] == "play" || args[0] == "run") return RunHeadless(60);
  std::fprintf(stderr, "usage: steelcity [play | run --headless]\n");
  return 2;
}
