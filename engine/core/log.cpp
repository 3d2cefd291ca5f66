/*
 * Sends each line to stderr, if enabled, and then to the attached sinks, all on the caller's
 * stack. Info, Warning and Error go through Write, which shares one process-wide state with the
 * sink and console settings. LogCapture is a sink tied to its own lifetime.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <utility>

namespace sc {
namespace {

struct SinkEntry {
  int id;
  Log::Sink sink;
};

struct LogState {
  std::vector<SinkEntry> sinks;
  int nextId = 1;
  bool console = true;
};

LogState& State() {
  static LogState state;
  return state;
}

const char* Prefix(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "";
    case LogLevel::Warning: return "warning: ";
    case LogLevel::Error: return "error: ";
  }
  return "";
}

}  // namespace

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

void Log::Write(LogLevel level, std::string_view text) {
  LogState& state = State();
  LogLine line{level, std::string(text)};
  if (state.console) {
    std::fprintf(stderr, "%s%s\n", Prefix(level), line.text.c_str());
  }
  // Index loop: a sink may add or remove sinks while it runs.
  for (size_t i = 0; i < state.sinks.size(); ++i) {
    // The copy keeps the callable alive if the sink removes itself or an added sink makes the
    // vector reallocate.
    Sink sink = state.sinks[i].sink;
    sink(line);
  }
}

int Log::AddSink(Sink sink) {
  LogState& state = State();
  int id = state.nextId++;
  state.sinks.push_back({id, std::move(sink)});
  return id;
}

// An unknown id changes nothing.
void Log::RemoveSink(int id) {
  auto& sinks = State().sinks;
  for (auto it = sinks.begin(); it != sinks.end(); ++it) {
    if (it->id == id) {
      sinks.erase(it);
      return;
    }
  }
}

void Log::SetConsoleEnabled(bool enabled) { State().console = enabled; }

LogCapture::LogCapture() {
  // The sink holds this object's address, which is why the class cannot be copied and the
  // destructor must remove the sink.
  sinkId_ = Log::AddSink([this](const LogLine& line) { lines_.push_back(line); });
}

LogCapture::~LogCapture() { Log::RemoveSink(sinkId_); }

bool LogCapture::Contains(std::string_view text) const { return Count(text) > 0; }

int LogCapture::Count(std::string_view text) const {
  int n = 0;
  for (const LogLine& line : lines_) {
    // Matches the whole text exactly and ignores the level.
    if (line.text == text) ++n;
  }
  return n;
}

}  // namespace sc
