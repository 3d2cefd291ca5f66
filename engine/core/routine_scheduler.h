// Owns running routines and resumes them at the World's frame phases.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/routine.h"

namespace sc {

class Clock;
class Component;

class RoutineScheduler {
 public:
  explicit RoutineScheduler(const Clock& clock) : clock_(clock) {}
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  // Runs the routine up to its first wait. Returns an empty handle if it finished at once.
  RoutineHandle Start(Component& owner, Routine routine);
  void Stop(RoutineHandle handle);
  // Stops every routine of the owner. One that is running right now (the caller) ends at
  // its next wait; routines started after this call are not affected.
  void StopAll(const Component& owner);
  bool IsRunning(RoutineHandle handle) const;
  int CountFor(const Component& owner) const;
  int Count() const;

  // Ends every routine at once (teardown).
  void Clear();

  // Frame phases.
  void ResumeFixedTick();
  void ResumeFrame();
  // Drops finished entries; call at the end of a frame.
  void Compact();

 private:
  struct Entry {
    Routine::Handle handle;
    const Component* owner;
    Ref<Component> ownerRef;
    uint64_t id;
    double due;  // for time waits
    uint64_t pass;  // pass in which it last suspended
    bool stopped;
    bool dead;
  };

  void Arm(Entry& e);
  bool IsDue(const Entry& e, bool fixedPhase) const;
  void ResumeEntry(size_t index);
  void ResumePhase(bool fixedPhase);
  void Kill(Entry& e);
  Entry* FindEntry(uint64_t id);
  const Entry* FindEntry(uint64_t id) const;

  const Clock& clock_;
  std::vector<Entry> entries_;
  uint64_t nextId_ = 1;
  uint64_t pass_ = 0;
  uint64_t running_ = 0;
};

}  // namespace sc
