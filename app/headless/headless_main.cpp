#include "app/headless/headless_main.h"

#include <cmath>
#include <cstdio>
#include <iostream>

#include <fmt/format.h>

#include "app/headless/game_commands.h"
#include "app/headless/script_runner.h"
#include "engine/core/log.h"
#include "engine/scene/runtime.h"
#include "game/register.h"

namespace sc::app {
namespace {

const char* LevelTag(LogLevel level) {
  switch (level) {
    case LogLevel::Warning: return "warning: ";
    case LogLevel::Error: return "error: ";
    default: return "";
  }
}

}  // namespace

int RunHeadless(const Options& o, const char* argv0) {
  RuntimeConfig config;
  config.content.root = ResolveContentDir(o, argv0);
  config.dataDir = ResolveDataDir(o);
  config.seed = o.seed;
  config.registerTypes = sc::game::RegisterGameTypes;
  config.installServices = sc::game::InstallGameServices;

  Log::SetConsoleEnabled(false);
  Runtime* current = nullptr;
  ScriptRunner* runner = nullptr;
  auto stamp = [&]() {
    if (!current) return std::string("[frame 0 t=0.000] ");
    const Clock& c = current->GetWorld().Time();
    return fmt::format("[frame {} t={:.3f}] ", c.FrameCount(), c.UnscaledTime());
  };
  int sink = Log::AddSink([&](const LogLine& line) {
    std::string text = std::string(LevelTag(line.level)) + line.text;
    if (runner) runner->GetProbe().RememberLog(line.text);
    if (o.trace) {
      std::cout << stamp() << text << "\n";
    } else if (line.level != LogLevel::Info) {
      std::cerr << text << "\n";
    }
  });

  int code = kExitOk;
  {
    Runtime rt(config);
    current = &rt;
    ScriptRunner script(rt, o.fps, std::cout, std::cerr);
    runner = &script;
    rt.Scenes().SceneLoaded.Subscribe([&](const std::string& name) {
      if (o.trace) std::cout << stamp() << "scene loaded: " << name << "\n";
    });
    AddGameCommands(script, rt);
    std::vector<ScriptLine> lines;
    std::string error;
    if (!o.script.empty() && !LoadScript(o.script, lines, error)) {
      std::cerr << error << "\n";
      code = kExitScriptError;
    } else if (int pre = script.RunPrelude(lines, o.script); pre >= 0) {
      code = pre;
    } else if (!rt.Start(o.scene)) {
      code = kExitScriptError;
    } else if (!o.script.empty()) {
      code = script.Run(lines, o.script);
    } else {
      long frames = o.frames ? *o.frames : std::lround(o.seconds.value_or(10.0) * o.fps);
      script.Frames(frames);
    }
    rt.Quit();
    runner = nullptr;
    current = nullptr;
  }
  Log::RemoveSink(sink);
  std::cout.flush();
  return code;
}

}  // namespace sc::app
