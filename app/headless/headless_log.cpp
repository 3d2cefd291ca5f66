/*
 * Routes log lines through a sink that tags them by level, keeps the untagged text in the runner's
 * probe and prints according to trace mode. While no runner and runtime are attached, lines follow
 * the same printing rules but are not remembered, and a traced one gets a zero stamp.
 */
#include "app/headless/headless_log.h"

#include <fmt/format.h>

#include "app/headless/script_runner.h"
#include "engine/core/log.h"

namespace sc::app {
namespace {

const char* LevelTag(LogLevel level) {
  switch (level) {
    case LogLevel::Warning:
      return "warning: ";
    case LogLevel::Error:
      return "error: ";
    default:
      return "";
  }
}

}  // namespace

HeadlessLog::HeadlessLog(bool trace, std::ostream& out, std::ostream& err)
    : trace_(trace), out_(out), err_(err) {
  Log::SetConsoleEnabled(false);
  sink_ = Log::AddSink([this](const LogLine& line) {
    std::string text = std::string(LevelTag(line.level)) + line.text;
    if (runner_) runner_->GetProbe().RememberLog(line.text);
    if (trace_) {
      out_ << Stamp() << text << "\n";
    } else if (line.level != LogLevel::Info) {
      err_ << text << "\n";
    }
  });
}

HeadlessLog::~HeadlessLog() {
  // The sink captured `this`, so it must be gone before the object is.
  Log::RemoveSink(sink_);
  out_.flush();
}

void HeadlessLog::Attach(Runtime* runtime, ScriptRunner* runner) {
  runtime_ = runtime;
  runner_ = runner;
}

std::string HeadlessLog::Stamp() const {
  if (!runtime_) return "[frame 0 t=0.000] ";
  const Clock& c = runtime_->GetWorld().Time();
  return fmt::format("[frame {} t={:.3f}] ", c.FrameCount(), c.UnscaledTime());
}

void HeadlessLog::Trace(const std::string& text) {
  if (trace_) out_ << Stamp() << text << "\n";
}

}  // namespace sc::app
