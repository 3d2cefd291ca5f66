// Plays a play script in the window, one command at a time between frames. `wait` and
// `frames` owe frames that the window steps at its own pace, so the script sees the same
// frames as in the headless runner. Input commands (axis, button, key, click) go through
// the runner's input port, here the InputSink, so a recording made at the same time holds
// them; other commands declared as recorded are copied into the recording as written.
#pragma once

#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "app/headless/script_runner.h"
#include "app/window/input_sink.h"
#include "engine/scene/runtime.h"

namespace sc {
class Button;
}

namespace sc::app {

class ScriptDriver {
 public:
  // Adds the runner's commands, and installs the services they drive: make it before the
  // scene starts, script or not.
  ScriptDriver(Runtime& runtime, double fps, InputSink& sink, std::ostream& out, std::ostream& err);

  // False with a message when the file cannot be read or parsed.
  bool Load(const std::string& path, std::string& error);
  // Before the scene loads: the environment commands at the top of the script (see
  // ScriptRunner::RunPrelude). An exit code when one fails, else -1.
  int RunPrelude();
  // Runs commands until one owes frames or the script ends.
  void Pump();
  // Frames the script is waiting for; the window steps them, then calls FrameStepped.
  long OwedFrames() const { return runner_.OwedFrames(); }
  void FrameStepped() { runner_.ConsumeFrames(1); }

  bool Finished() const { return finished_; }
  // The runner's exit status once finished (0 all well, 1 expectation, 2 script error).
  int ExitCode() const { return exitCode_; }
  bool QuitRequested() const { return runner_.QuitRequested(); }
  // `tap X Y`, a window-only command: a click of the UI at X, Y in a 1280 × 720 frame from
  // the top-left corner, pressed on the next drawn frame and released on the one after.
  using TapHandler = std::function<void(float x, float y)>;
  void SetTapHandler(TapHandler handler) { tap_ = std::move(handler); }
  ScriptRunner& Runner() { return runner_; }

  // A clicked UI button, from the window's UI or a script: records it and runs its Click.
  static void ClickButton(InputSink& sink, Button& button);

 private:
  // The runner's input, through the sink.
  class SinkPort : public InputPort {
   public:
    explicit SinkPort(InputSink& sink) : sink_(sink) {}
    void SetAxis(const std::string& name, float value) override;
    void SetButton(const std::string& name, bool down) override;
    void SetKey(const std::string& name, bool down) override;
    void Click(sc::Button& button) override { ClickButton(sink_, button); }

   private:
    InputSink& sink_;
  };
  void AddTapCommand();
  bool IsCopiedToRecording(const ScriptLine& line) const;

  InputSink& sink_;
  SinkPort port_;
  ScriptRunner runner_;
  TapHandler tap_;
  std::vector<ScriptLine> lines_;
  std::string path_;
  bool loaded_ = false;
  bool finished_ = false;
  int exitCode_ = kExitOk;
};

}  // namespace sc::app
