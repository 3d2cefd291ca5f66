#include "engine/platform/main_thread_executor.h"

#include <iterator>
#include <utility>

namespace sc {

void MainThreadExecutor::PostAfter(double delaySeconds, Action action) {
  if (!action) return;
  if (delaySeconds < 0) delaySeconds = 0;
  pending_.push_back(
      {clock_.FrameCount(), clock_.UnscaledTime() + delaySeconds, std::move(action)});
}

bool MainThreadExecutor::IsDue(const Entry& entry) const {
  return clock_.FrameCount() > entry.postFrame &&
         clock_.UnscaledTime() + Clock::kEpsilon >= entry.dueTime;
}

void MainThreadExecutor::Clear() {
  pending_.clear();
  kept_.clear();
  dropBatch_ = draining_;
}

void MainThreadExecutor::RunDue() {
  if (draining_ || pending_.empty()) return;
  draining_ = true;
  // Actions may post more while they run; those land in the emptied pending_ and wait.
  running_.swap(pending_);
  for (Entry& entry : running_) {
    if (dropBatch_) break;
    if (IsDue(entry)) {
      entry.action();  // running_ itself is never touched by Post
    } else {
      kept_.push_back(std::move(entry));
    }
  }
  running_.clear();
  // Older waiting entries stay ahead of the ones posted during this run.
  kept_.insert(kept_.end(), std::make_move_iterator(pending_.begin()),
               std::make_move_iterator(pending_.end()));
  pending_.clear();
  pending_.swap(kept_);
  draining_ = false;
  dropBatch_ = false;
}

}  // namespace sc
