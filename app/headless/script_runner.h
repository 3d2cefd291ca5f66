// Executes a play script against a runtime. Exit status: 0 all well, 1 an expectation
// failed, 2 a script or scene error (reported with file and line).
#pragma once

#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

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
  using Handler = std::function<int(const ScriptLine&)>;  // returns an exit code or -1 to go on

  ScriptRunner(Runtime& runtime, double fps, std::ostream& out, std::ostream& err);

  int Run(const std::vector<ScriptLine>& lines, const std::string& file);
  // Runs the environment commands (ads, net, memory, set pref, input) that come before the
  // first wait or frames, before the scene loads; Run then skips them.
  int RunPrelude(const std::vector<ScriptLine>& lines, const std::string& file);
  // Whether RunPrelude ran this line (a front end recording the session copies it).
  bool RanInPrelude(const ScriptLine& line) const;
  // Advances whole frames of 1/fps real seconds (or owes them, with frames deferred).
  void Frames(long n);

  // One command at a time, for a front end that owns the frame loop: Begin, then Next()
  // until it returns an exit code (kExitOk once the script ran out, or after quit).
  void Begin(const std::vector<ScriptLine>& lines, const std::string& file);
  int Next();
  // The command Next() runs, null at the end.
  const ScriptLine* Peek() const;
  // With frames deferred, `wait` and `frames` do not step the runtime: they add to
  // OwedFrames(), which the caller steps at its own pace and pays off with ConsumeFrames.
  void SetDeferFrames(bool defer) { deferFrames_ = defer; }
  long OwedFrames() const { return owedFrames_; }
  void ConsumeFrames(long n) { owedFrames_ = n >= owedFrames_ ? 0 : owedFrames_ - n; }
  Probe& GetProbe() { return probe_; }
  // Lets other layers add commands (ads, net, memory, ...).
  void AddCommand(const std::string& name, Handler handler);
  int Error(const ScriptLine& line, const std::string& message);
  std::ostream& Out() { return out_; }
  bool QuitRequested() const { return quit_; }

 private:
  void AddCoreCommands();
  void AddInputCommands();
  int Call(const ScriptLine& line);
  int Set(const ScriptLine& line);
  int SetStatic(const ScriptLine& line);
  int SetPref(const ScriptLine& line);
  int Click(const ScriptLine& line);
  int Print(const ScriptLine& line);
  int Expect(const ScriptLine& line);

  Runtime& rt_;
  double fps_;
  std::ostream& out_;
  std::ostream& err_;
  Probe probe_;
  DeviceStandIn* device_;
  std::map<std::string, Handler> commands_;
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
