// Executes a play script against a runtime. Exit status: 0 all well, 1 an expectation
// failed, 2 a script or scene error (reported as FILE:LINE: message).
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "app/headless/command_spec.h"
#include "app/headless/input_port.h"
#include "app/headless/probe.h"
#include "app/headless/script.h"
#include "engine/scene/runtime.h"

namespace sc {
class DeviceStandIn;
}

namespace sc::app {

enum ExitCode { kExitOk = 0, kExitExpectation = 1, kExitScriptError = 2 };

class ScriptRunner {
 public:
  // Returns an exit code, or -1 to go on.
  using Handler = std::function<int(const Command&)>;

  // Input goes straight to the runtime until SetInputPort gives another port.
  ScriptRunner(Runtime& runtime, double fps, std::ostream& out, std::ostream& err);

  int Run(const std::vector<ScriptLine>& lines, const std::string& file);
  // Runs the environment commands (declared beforeScene) that come before the first wait or
  // frames, before the scene loads; Run then skips them.
  int RunPrelude(const std::vector<ScriptLine>& lines, const std::string& file);
  // Whether RunPrelude ran this line (a front end recording the session copies it).
  bool RanInPrelude(const ScriptLine& line) const;
  // Advances whole frames of 1/fps real seconds (or owes them, with frames deferred). The
  // game's own quit stops them.
  void Frames(long n);

  // One command at a time, for a front end that owns the frame loop: Begin, then Next()
  // until it returns an exit code (kExitOk once the script ran out, or after quit).
  void Begin(const std::vector<ScriptLine>& lines, const std::string& file);
  int Next();
  // The command Next() runs, null at the end.
  const ScriptLine* Peek() const;
  // The declaration of the command on `line`; null for an unknown command.
  const CommandSpec* FindSpec(const ScriptLine& line) const;
  // With frames deferred, `wait` and `frames` do not step the runtime: they add to
  // OwedFrames(), which the caller steps at its own pace and pays off with ConsumeFrames.
  void SetDeferFrames(bool defer) { deferFrames_ = defer; }
  long OwedFrames() const { return owedFrames_; }
  void ConsumeFrames(long n) { owedFrames_ = n >= owedFrames_ ? 0 : owedFrames_ - n; }
  // Where `axis`, `button`, `key` and `click` go; must outlive the runner.
  void SetInputPort(InputPort& port) { port_ = &port; }
  Probe& GetProbe() { return probe_; }
  // Lets other layers add commands (ads, net, memory, ...).
  void AddCommand(CommandSpec spec, Handler handler);
  int Error(const ScriptLine& line, const std::string& message);
  int Error(const Command& command, const std::string& message) {
    return Error(*command.line, message);
  }
  std::ostream& Out() { return out_; }
  bool QuitRequested() const { return quit_; }

 private:
  struct Entry {
    CommandSpec spec;
    Handler handler;
  };
  int Dispatch(const ScriptLine& line);
  void AddCoreCommands();
  void AddInputCommands();
  int Call(const Command& c);
  int Set(const Command& c);
  int SetStatic(const Command& c);
  int SetPref(const Command& c);
  int Click(const Command& c);
  int Print(const Command& c);
  int Expect(const Command& c);

  Runtime& rt_;
  double fps_;
  std::ostream& out_;
  std::ostream& err_;
  Probe probe_;
  DeviceStandIn* device_;
  DirectInputPort directInput_;
  InputPort* port_;
  std::map<std::string, Entry> commands_;
  std::string file_;
  std::vector<int> preludeLines_;
  std::vector<ScriptLine> lines_;
  size_t next_ = 0;
  bool deferFrames_ = false;
  long owedFrames_ = 0;
  bool quit_ = false;
};

// Compares an actual printed value with an expectation; numbers compare as numbers.
bool CompareExpectation(const std::string& actual, const std::string& op,
                        const std::string& expected, bool& ok, std::string& error);

}  // namespace sc::app
