/*
 * Runs a play script line by line: a command is found by its first one or two words, its arguments
 * are read, and its handler returns -1 to go on or an exit code. RunPrelude, if used, comes first
 * and notes the line numbers it ran, so that Peek and Next pass over them later. Run loops over
 * Next by itself, while a front end calls Begin and then Next. The game's quit request sets quit_,
 * which stops frame stepping and ends the script.
 */
#include "app/headless/script_runner.h"

#include <algorithm>

#include "app/numbers.h"
#include "engine/platform/platform.h"
#include "engine/ui/button.h"

namespace sc::app {

void DirectInputPort::Click(Button& button) { button.Click(); }

// The device is looked up once, so it must be in the platform before the runner is built for its
// quit request to end the run. It may be null, hence the checks before use.
ScriptRunner::ScriptRunner(Runtime& runtime, double fps, std::ostream& out, std::ostream& err)
    : rt_(runtime),
      fps_(fps),
      out_(out),
      err_(err),
      probe_(runtime),
      device_(FindPlatform(runtime.GetWorld()).device),
      directInput_(runtime.Input()),
      port_(&directInput_) {
  AddCoreCommands();
  AddInputCommands();
}

void ScriptRunner::AddCommand(CommandSpec spec, Handler handler) {
  // The key is copied before the spec is moved away. Adding a form that exists replaces it.
  std::string form = spec.form;
  commands_[form] = Entry{std::move(spec), std::move(handler)};
}

int ScriptRunner::Error(const ScriptLine& line, const std::string& message) {
  // Messages name the bad token; a runaway one (a whole file on one line) is cut.
  constexpr size_t kMaxMessage = 4 * kQuoteLimit;
  std::string text =
      message.size() > kMaxMessage ? message.substr(0, kMaxMessage) + "..." : message;
  err_ << file_ << ":" << line.number << ": " << text << "\n";
  return kExitScriptError;
}

void ScriptRunner::Frames(long n) {
  if (deferFrames_) {
    owedFrames_ += n;
    return;
  }
  // The frame in which the game quits is completed and the rest are dropped.
  for (long i = 0; i < n && !quit_; ++i) {
    rt_.Step(1.0 / fps_);
    // The game's own QUIT ends the run here as it closes the window.
    if (device_ && device_->QuitRequested()) quit_ = true;
  }
}

const CommandSpec* ScriptRunner::FindSpec(const ScriptLine& line) const {
  const std::vector<std::string>& t = line.tokens;
  if (t.size() >= 2) {
    auto it = commands_.find(t[0] + " " + t[1]);
    if (it != commands_.end()) return &it->second.spec;
  }
  auto it = commands_.find(t[0]);
  return it == commands_.end() ? nullptr : &it->second.spec;
}

int ScriptRunner::Dispatch(const ScriptLine& line) {
  const CommandSpec* spec = FindSpec(line);
  if (!spec) return Error(line, "unknown command " + Shorten(line.tokens[0]));
  // The words of the form are not arguments: "ads watch" has one space, so two words are skipped
  // and reading starts at the third token.
  size_t words = static_cast<size_t>(std::count(spec->form.begin(), spec->form.end(), ' ')) + 1;
  Command command;
  command.line = &line;
  command.spec = spec;
  std::string error;
  if (!ReadArgs(*spec, line, words, command, error)) return Error(line, error);
  return commands_.at(spec->form).handler(command);
}

int ScriptRunner::Run(const std::vector<ScriptLine>& lines, const std::string& file) {
  Begin(lines, file);
  int code = -1;
  while (code < 0) code = Next();
  return code;
}

void ScriptRunner::Begin(const std::vector<ScriptLine>& lines, const std::string& file) {
  file_ = file;
  lines_ = lines;
  // The prelude's line numbers are kept, so both calls must be given the same script.
  next_ = 0;
}

bool ScriptRunner::RanInPrelude(const ScriptLine& line) const {
  return std::find(preludeLines_.begin(), preludeLines_.end(), line.number) != preludeLines_.end();
}

const ScriptLine* ScriptRunner::Peek() const {
  size_t i = next_;
  while (i < lines_.size() && RanInPrelude(lines_[i])) ++i;  // ran before the scene loaded
  return i < lines_.size() && !quit_ ? &lines_[i] : nullptr;
}

int ScriptRunner::RunPrelude(const std::vector<ScriptLine>& lines, const std::string& file) {
  file_ = file;
  for (const ScriptLine& line : lines) {
    if (line.tokens[0] == "wait" || line.tokens[0] == "frames") break;
    const CommandSpec* spec = FindSpec(line);
    // Other commands are passed over, not treated as the end: in "net none", a click, "net local",
    // "wait 1", both net lines run now and the click later. Unknown commands are left for Next to
    // report.
    if (!spec || !spec->beforeScene) continue;
    if (int code = Dispatch(line); code >= 0) return code;
    preludeLines_.push_back(line.number);
  }
  return -1;
}

int ScriptRunner::Next() {
  // A command may have pressed the game's QUIT (a click): nothing runs after it.
  if (device_ && device_->QuitRequested()) quit_ = true;
  const ScriptLine* line = Peek();
  if (!line) return kExitOk;
  // Peek may have skipped prelude lines, so the position comes from the line it returned: if next_
  // is 2 and index 2 already ran, index 3 runs and next_ becomes 4.
  next_ = static_cast<size_t>(line - lines_.data()) + 1;
  int code = Dispatch(*line);
  // A click's scene load waited for its callback to end; the next command sees the new scene.
  rt_.Scenes().ApplyPendingLoad();
  return code;
}

}  // namespace sc::app
