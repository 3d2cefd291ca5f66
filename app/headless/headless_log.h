// Where the headless runner's log goes: with --trace every line on stdout, stamped with the
// frame and time of the runtime being traced; without, warnings and errors on stderr. Every
// line is also kept for the script's `print log`.
#pragma once

#include <ostream>
#include <string>

#include "engine/scene/runtime.h"

namespace sc::app {

class ScriptRunner;

class HeadlessLog {
 public:
  HeadlessLog(bool trace, std::ostream& out, std::ostream& err);
  ~HeadlessLog();
  HeadlessLog(const HeadlessLog&) = delete;
  HeadlessLog& operator=(const HeadlessLog&) = delete;

  // Both may be null; they must outlive the log while set.
  void Attach(Runtime* runtime, ScriptRunner* runner);
  // "[frame N t=S] "
  std::string Stamp() const;
  void Trace(const std::string& text);

 private:
  bool trace_;
  std::ostream& out_;
  std::ostream& err_;
  Runtime* runtime_ = nullptr;
  ScriptRunner* runner_ = nullptr;
  int sink_ = -1;
};

}  // namespace sc::app
