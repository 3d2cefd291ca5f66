// The main-thread executor: where platform SDK callbacks, and actions the game hands over
// from them, run.
//
// On a phone the ad, consent and analytics SDKs answer on threads of their own. The stand-ins
// model that by never calling back from inside the call that started the work: every answer
// is posted here and runs on the main thread during a later frame, in the World's service
// frame update (after components' Update, before delayed calls and routines).
//
// Ordering: actions run in the order they were posted among those due in the same frame.
// An action posted while the queue runs waits for the next frame, so an answer never
// arrives in the frame of its request. Delays count real (unscaled) seconds of the World's
// clock: a paused game still receives its callbacks.
//
// Actions outlive nothing on their own: one that touches a scene object should capture a
// Ref<> to it and check it. Steady-state frames with nothing due do not allocate.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/world.h"

namespace sc {

class MainThreadExecutor : public EngineService {
 public:
  using Action = std::function<void()>;

  // `clock` is the World's clock and must outlive the executor (the World owns both).
  explicit MainThreadExecutor(const Clock& clock) : clock_(clock) {}

  // Runs `action` during the next frame. Safe to call inside and between frames.
  void Post(Action action) { PostAfter(0, std::move(action)); }
  // Runs `action` in the first frame after this one whose real clock has reached now +
  // `delaySeconds` (negative counts as 0).
  void PostAfter(double delaySeconds, Action action);

  int PendingCount() const { return static_cast<int>(pending_.size()); }
  // Drops every pending action unrun (tests, shutdown); inside an action it also drops the
  // rest of this frame's batch.
  void Clear();

  // Runs the due actions; the World calls it once per frame.
  void RunDue();
  void OnFrameBegin(World&) override { RunDue(); }

 private:
  struct Entry {
    int64_t postFrame;
    double dueTime;
    Action action;
  };
  bool IsDue(const Entry& entry) const;

  const Clock& clock_;
  std::vector<Entry> pending_;
  std::vector<Entry> running_;
  std::vector<Entry> kept_;
  bool draining_ = false;
  bool dropBatch_ = false;
};

}  // namespace sc
