#include "game/boot/main_thread_worker.h"

#include <utility>

namespace sc::game {

void MainThreadWorker::Awake() {
  if (!wkr) wkr = this;
}

void MainThreadWorker::Update() {
  while (!jobs.empty()) {
    // Taken out before it runs: the job may enqueue more or clear the queue.
    std::function<void()> job = std::move(jobs.front());
    jobs.pop_front();
    job();
  }
}

}  // namespace sc::game
