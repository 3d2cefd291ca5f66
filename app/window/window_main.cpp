/*
 * Chooses between the window and a headless run, which takes over when the environment names no
 * display or the window reports kExitNoWindow.
 */
#include "app/window/window_main.h"

#include <filesystem>
#include <iostream>

#include "app/headless/headless_main.h"
#include "app/window/display_check.h"
#include "app/window/window_app.h"

namespace sc::app {

int RunWindow(const Options& options, RuntimeConfig config) {
  WindowApp app(options, std::move(config));
  return app.Run();
}

namespace {

int RunDemo(const Options& options, const char* argv0) {
  std::cerr << "No display found; running the headless demo instead.\n";
  if (!options.screenshot.empty()) {
    std::cerr << "A screenshot needs a display (try SDL_VIDEODRIVER=offscreen).\n";
    return 2;
  }
  // The session's options are const, so the changes go into a copy. A script the user gave is
  // kept; the demo script only fills an empty one.
  Options demo = options;
  demo.command = "run";
  demo.headless = true;
  demo.trace = true;
  if (demo.script.empty()) {
    demo.script = (std::filesystem::path(ResolveContentDir(options, argv0)) / "demo.play").string();
  }
  Session session;
  // A value here is the exit status of a refusal; an empty result means the session is ready.
  if (auto refused = PrepareSession(demo, session, std::cerr)) return *refused;
  return RunHeadless(session, argv0);
}

}  // namespace

int RunPlayOrDemo(const Session& session, const char* argv0) {
  const Options& options = session.options;
  if (!HasDisplayInEnvironment()) return RunDemo(options, argv0);
  // A frame must never wait on the disk; quitting still waits for the last write.
  int code = RunWindow(options, MakeRuntimeConfig(options, argv0, SaveMode::Background));
  // A display named in the environment may still fail to open. Any other status, a failed script's
  // included, is passed on unchanged.
  return code == kExitNoWindow ? RunDemo(options, argv0) : code;
}

}  // namespace sc::app
