// Delayed calls of component operations by name, in scaled time.
//
// A call is due when the scaled clock reaches its time; due calls run after the Update
// phase, in order of due time, then of scheduling. A repeating call whose period is
// shorter than a frame runs once per frame (it does not catch up within one frame).
// Calls keep firing while their object is hidden; a destroyed component's calls never run.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/handle.h"

namespace sc {

class Clock;
class Component;
struct OpInfo;

class DelayedCalls {
 public:
  explicit DelayedCalls(const Clock& clock) : clock_(clock) {}

  // False (with an error in the log) when the component's type has no such operation.
  bool Schedule(Component& target, std::string_view operation, double delay, double period);
  void Cancel(const Component& target, std::string_view operation);
  void CancelAll(const Component& target);
  bool IsPending(const Component& target, std::string_view operation) const;
  bool IsPending(const Component& target) const;
  int Count() const { return static_cast<int>(calls_.size()); }

  // Runs every due call once. Call once per frame.
  void Run();

 private:
  struct Call {
    Ref<Component> target;
    const Component* owner;
    const OpInfo* op;
    double due;
    double period;  // < 0: once
    uint64_t seq;
    bool cancelled;
  };

  const Clock& clock_;
  std::vector<Call> calls_;
  std::vector<size_t> dueScratch_;
  uint64_t nextSeq_ = 1;
};

}  // namespace sc
