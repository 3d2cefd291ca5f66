/*
 * Holds operations to be called later on components, timed by the clock's scaled frame time. Run
 * calls those that are due and then removes the finished entries. Cancelling only marks an entry,
 * so operations may cancel or schedule calls while Run is still working through the list.
 */
#include "engine/core/delayed_calls.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/type_info.h"

namespace sc {

bool DelayedCalls::Schedule(Component& target, std::string_view operation, double delay,
                            double period) {
  const OpInfo* op = target.GetTypeInfo().FindOp(operation);
  if (!op) {
    Log::Error("Trying to invoke method " + target.TypeName() + "." + std::string(operation) +
               " couldn't be called.");
    return false;
  }
  if (delay < 0) delay = 0;
  calls_.push_back(Call{Ref<Component>(&target), &target, op, clock_.FrameTime() + delay, period,
                        nextSeq_++, false});
  return true;
}

void DelayedCalls::Cancel(const Component& target, std::string_view operation) {
  for (Call& c : calls_) {
    if (c.owner == &target && c.op->name == operation) c.cancelled = true;
  }
}

void DelayedCalls::CancelAll(const Component& target) {
  for (Call& c : calls_) {
    if (c.owner == &target) c.cancelled = true;
  }
}

bool DelayedCalls::IsPending(const Component& target, std::string_view operation) const {
  for (const Call& c : calls_) {
    if (!c.cancelled && c.owner == &target && c.op->name == operation) return true;
  }
  return false;
}

bool DelayedCalls::IsPending(const Component& target) const {
  for (const Call& c : calls_) {
    if (!c.cancelled && c.owner == &target) return true;
  }
  return false;
}

void DelayedCalls::Run() {
  double now = clock_.FrameTime() + Clock::kEpsilon;
  dueScratch_.clear();
  // Due calls are picked before the first one runs, so a call scheduled by one of them waits for
  // the next Run even with delay 0. Indices are kept instead of pointers, which a growing list
  // would invalidate.
  for (size_t i = 0; i < calls_.size(); ++i) {
    if (!calls_[i].cancelled && calls_[i].due <= now) dueScratch_.push_back(i);
  }
  std::sort(dueScratch_.begin(), dueScratch_.end(), [this](size_t a, size_t b) {
    if (calls_[a].due != calls_[b].due) return calls_[a].due < calls_[b].due;
    // Calls due at the same time run in the order they were scheduled.
    return calls_[a].seq < calls_[b].seq;
  });
  for (size_t idx : dueScratch_) {
    // Earlier calls may have cancelled this one or grown the list.
    Call call = calls_[idx];
    if (call.cancelled) continue;
    Component* target = call.target.Get();
    if (!target || target->IsDestroyPending()) {
      calls_[idx].cancelled = true;
      continue;
    }
    // Rescheduled or retired before the call, so that an operation can cancel its own repeat and a
    // one-time call no longer counts as pending while it runs. Due at 1.0 with period 0.5 and the
    // clock at 2.2, a call fires once now and is next due at 1.5. Period 0 leaves the due time
    // alone, so it fires on each Run.
    if (call.period >= 0) {
      calls_[idx].due += call.period > 0 ? call.period : 0;
    } else {
      calls_[idx].cancelled = true;
    }
    call.op->call(*target, Value{});
  }
  // Erasing waits until the loop is over, because it shifts the entries that the collected indices
  // refer to.
  std::erase_if(calls_, [](const Call& c) { return c.cancelled; });
}

}  // namespace sc
