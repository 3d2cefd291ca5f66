/*
 * Runs a session in order: early script commands, scene start, then the script or a fixed number
 * of frames. A status of 0 or more from the early commands ends the session before the scene
 * loads.
 */
#include "app/headless/headless_main.h"

#include <cmath>
#include <iostream>

#include "app/headless/game_commands.h"
#include "app/headless/headless_log.h"
#include "app/headless/script_runner.h"

namespace sc::app {
namespace {

// The session proper: the script (its early commands before the scene loads), or a number
// of frames.
int Play(const Session& s, Runtime& rt, ScriptRunner& runner) {
  const Options& o = s.options;
  if (int code = runner.RunPrelude(s.script, o.script); code >= 0) return code;
  if (!rt.Start(o.scene)) return kExitScriptError;
  if (!o.script.empty()) return runner.Run(s.script, o.script);
  // With neither option this gives 10 seconds, which is 600 frames at 60 fps.
  long frames = o.frames ? *o.frames : std::lround(o.seconds.value_or(10.0) * o.fps);
  runner.Frames(frames);
  return kExitOk;
}

}  // namespace

int RunHeadless(const Session& s, const char* argv0) {
  HeadlessLog log(s.options.trace, std::cout, std::cerr);
  Runtime rt(MakeRuntimeConfig(s.options, argv0));
  ScriptRunner runner(rt, s.options.fps, std::cout, std::cerr);
  log.Attach(&rt, &runner);
  rt.Scenes().SceneLoaded.Subscribe(
      [&log](const std::string& name) { log.Trace("scene loaded: " + name); });
  AddGameCommands(runner, rt);
  int code = Play(s, rt, runner);
  rt.Quit();
  // Detached after Quit, so that lines logged there are still stamped, and before runner and rt
  // are destroyed, which happens ahead of log.
  log.Attach(nullptr, nullptr);
  return code;
}

}  // namespace sc::app
