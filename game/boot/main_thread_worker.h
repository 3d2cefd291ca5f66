// MainThreadWorker: a queue of parameterless jobs that runs on the main thread, once per
// frame in Update, first in first out, until the queue is empty. Jobs a job enqueues run in
// the same frame, so a job that always enqueues another never lets the frame end.
//
// `jobs` is not locked: only main-thread code may enqueue into it.
#pragma once

#include <deque>
#include <functional>

#include "engine/core/core.h"

namespace sc::game {

class MainThreadWorker : public sc::Component {
  SC_COMPONENT(MainThreadWorker, sc::Component)

 public:
  // The live worker: the first one created while none lives. Empty once it is destroyed.
  inline static sc::Ref<MainThreadWorker> wkr;

  std::deque<std::function<void()>> jobs;

  void Awake() override;
  void Update() override;
};

}  // namespace sc::game
