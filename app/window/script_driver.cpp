/*
 * Feeds a loaded script to the runner between window frames. Input commands reach the game through
 * SinkPort and the sink, while other commands marked as recorded are copied to the sink as text
 * once they succeed. Load comes first, then RunPrelude, then Pump alternating with FrameStepped
 * until the script ends or a command returns an exit code.
 */
#include "app/window/script_driver.h"

#include "app/headless/game_commands.h"
#include "engine/core/component.h"
#include "engine/core/scene_object.h"
#include "engine/core/type_info.h"
#include "engine/ui/button.h"

namespace sc::app {
namespace {

std::string Joined(const ScriptLine& line) {
  std::string text;
  for (const std::string& t : line.tokens) text += (text.empty() ? "" : " ") + t;
  return text;
}

}  // namespace

ScriptDriver::ScriptDriver(Runtime& runtime, double fps, InputSink& sink, std::ostream& out,
                           std::ostream& err)
    : sink_(sink), port_(sink), runner_(runtime, fps, out, err) {
  // With frames deferred, a wait only adds to OwedFrames, and the window does the stepping.
  runner_.SetDeferFrames(true);
  runner_.SetInputPort(port_);
  // The runner's command sets, as the headless runner has them; some install the services
  // they drive (the wall clock), so the window needs them with or without a script.
  AddGameCommands(runner_, runtime);
  AddTapCommand();
}

// A failed load leaves loaded_ false, so Pump does nothing.
bool ScriptDriver::Load(const std::string& path, std::string& error) {
  if (!LoadScript(path, lines_, error)) return false;
  path_ = path;
  runner_.Begin(lines_, path);
  loaded_ = true;
  return true;
}

int ScriptDriver::RunPrelude() {
  int code = runner_.RunPrelude(lines_, path_);
  if (code >= 0) return code;
  // Input lines recorded themselves as they ran; the rest go in as written.
  for (const ScriptLine& line : lines_) {
    // The prelude lies before the first wait or frames, so the search ends there.
    if (line.tokens[0] == "wait" || line.tokens[0] == "frames") break;
    if (runner_.RanInPrelude(line) && IsCopiedToRecording(line)) {
      sink_.RecordLine(Joined(line));
    }
  }
  return -1;
}

bool ScriptDriver::IsCopiedToRecording(const ScriptLine& line) const {
  const CommandSpec* spec = runner_.FindSpec(line);
  return spec && spec->recorded;
}

// A negative code means carry on. After `frames 3` the loop stops until FrameStepped has run three
// times, and the next Pump resumes behind that line.
void ScriptDriver::Pump() {
  while (loaded_ && !finished_ && runner_.OwedFrames() == 0) {
    const ScriptLine* line = runner_.Peek();
    if (!line) {
      finished_ = true;
      break;
    }
    // The text is taken before Next moves past the line.
    std::string text = IsCopiedToRecording(*line) ? Joined(*line) : std::string();
    int code = runner_.Next();
    if (code < 0 && !text.empty()) sink_.RecordLine(text);
    if (code >= 0) {
      finished_ = true;
      exitCode_ = code;
    }
  }
}

void ScriptDriver::SinkPort::SetAxis(const std::string& name, float value) {
  sink_.SetAxis(sink_.Axis(name), value);
}

void ScriptDriver::SinkPort::SetButton(const std::string& name, bool down) {
  sink_.SetButton(sink_.Button(name), down);
}

void ScriptDriver::SinkPort::SetKey(const std::string& name, bool down) {
  sink_.SetKey(sink_.Key(name), down);
}

void ScriptDriver::AddTapCommand() {
  CommandSpec tap{"tap", {RealArg("X", -1e6, 1e6), RealArg("Y", -1e6, 1e6)}, false, false};
  runner_.AddCommand(tap, [this](const Command& c) {
    // The handler is checked when the command runs, so it may be set after construction.
    if (!tap_) return runner_.Error(c, "tap needs the window");
    tap_(static_cast<float>(c.args[0].real), static_cast<float>(c.args[1].real));
    return -1;
  });
}

// Recording comes first, so whatever the click itself records follows it, and the path is read
// before the click can change the scene.
void ScriptDriver::ClickButton(InputSink& sink, Button& button) {
  sink.RecordClick(button.Object().Path());
  button.Click();
}

}  // namespace sc::app
