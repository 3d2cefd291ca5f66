/*
 * Keeps suspended coroutines in a list of entries and resumes those whose wait is over. Start runs
 * a routine to its first wait, which the awaiter records in the promise; ResumeEntry then arms the
 * entry, and later fixed or frame passes ask IsDue before resuming it again. Ended entries stay in
 * the list, marked dead, until Compact or Clear, so indices hold during a pass.
 */
#include "engine/core/routine_scheduler.h"

#include <string>

#include "engine/core/clock.h"
#include "engine/core/component.h"
#include "engine/core/log.h"

namespace sc {

Routine& Routine::operator=(Routine&& o) noexcept {
  if (this != &o) {
    if (handle_) handle_.destroy();
    handle_ = o.handle_;
    o.handle_ = {};
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

RoutineScheduler::~RoutineScheduler() { Clear(); }

void RoutineScheduler::Clear() {
  for (Entry& e : entries_) {
    if (!e.dead && e.handle) e.handle.destroy();
  }
  entries_.clear();
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
  Routine::Handle h = routine.Release();
  if (!h) return {};
  h.promise().scheduler = this;
  uint64_t id = nextId_++;
  entries_.push_back(Entry{h, &owner, Ref<Component>(&owner), id, 0, pass_, false, false});
  ResumeEntry(entries_.size() - 1);
  return IsRunning({id}) ? RoutineHandle{id} : RoutineHandle{};
}

RoutineScheduler::Entry* RoutineScheduler::FindEntry(uint64_t id) {
  for (Entry& e : entries_) {
    if (e.id == id) return e.dead ? nullptr : &e;
  }
  return nullptr;
}

const RoutineScheduler::Entry* RoutineScheduler::FindEntry(uint64_t id) const {
  return const_cast<RoutineScheduler*>(this)->FindEntry(id);
}

void RoutineScheduler::Kill(Entry& e) {
  if (e.dead) return;
  if (e.id == running_) {
    // It is on the stack right now: end it when it next suspends.
    e.stopped = true;
    return;
  }
  // Only marks the entry: erasing it here would shift the indices that ResumePhase is walking.
  e.dead = true;
  e.handle.destroy();
  e.handle = {};
}

void RoutineScheduler::Stop(RoutineHandle handle) {
  if (Entry* e = FindEntry(handle.id)) Kill(*e);
}

void RoutineScheduler::StopAll(const Component& owner) {
  for (Entry& e : entries_) {
    if (e.owner == &owner && !e.dead) Kill(e);
  }
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
  const Entry* e = FindEntry(handle.id);
  return e && !e->stopped;
}

int RoutineScheduler::CountFor(const Component& owner) const {
  int n = 0;
  for (const Entry& e : entries_) {
    if (e.owner == &owner && !e.dead && !e.stopped) ++n;
  }
  return n;
}

int RoutineScheduler::Count() const {
  int n = 0;
  for (const Entry& e : entries_) {
    if (!e.dead && !e.stopped) ++n;
  }
  return n;
}

void RoutineScheduler::Arm(Entry& e) {
  auto& p = e.handle.promise();
  // Due times count from the clock at suspension: a wait of 0.5 begun at frame time 2.0 is due at
  // 2.5.
  if (p.wait == WaitKind::ScaledTime) e.due = clock_.FrameTime() + p.waitSeconds;
  if (p.wait == WaitKind::RealTime) e.due = clock_.UnscaledTime() + p.waitSeconds;
  e.pass = pass_;
}

void RoutineScheduler::ResumeEntry(size_t index) {
  // Starting a routine from inside another nests this call, so the outer id is put back
  // afterwards.
  uint64_t previous = running_;
  Routine::Handle h = entries_[index].handle;
  uint64_t id = entries_[index].id;
  running_ = id;
  h.promise().wait = WaitKind::None;
  h.resume();
  running_ = previous;
  // The vector may have grown while it ran: look the entry up again.
  Entry& e = entries_[index];
  // An exception that escapes the coroutine is stored by the promise and leads to its final
  // suspend, so once it is logged done() is true and the entry is released below.
  if (h.promise().error) {
    try {
      std::rethrow_exception(h.promise().error);
    } catch (const std::exception& ex) {
      Log::Error(std::string("Routine failed: ") + ex.what());
    } catch (...) {
      Log::Error("Routine failed");
    }
  }
  if (h.done() || e.stopped) {
    e.dead = true;
    h.destroy();
    e.handle = {};
    return;
  }
  Arm(e);
}

bool RoutineScheduler::IsDue(const Entry& e, bool fixedPhase) const {
  const auto& p = e.handle.promise();
  if (fixedPhase) return p.wait == WaitKind::FixedTick;
  switch (p.wait) {
    case WaitKind::Frame: return true;
    case WaitKind::ScaledTime: return clock_.FrameTime() + Clock::kEpsilon >= e.due;
    case WaitKind::RealTime: return clock_.UnscaledTime() + Clock::kEpsilon >= e.due;
    case WaitKind::Until: return !p.until || p.until();
    // Ids start at 1, so waiting on an empty handle (id 0) finds no entry and ends at the next
    // frame pass.
    case WaitKind::Routine: return !IsRunning({p.waitRoutine});
    default: return false;
  }
}

void RoutineScheduler::ResumePhase(bool fixedPhase) {
  ++pass_;
  // Entries added by routines resumed below lie past this count and wait for a later pass.
  size_t count = entries_.size();
  for (size_t i = 0; i < count; ++i) {
    Entry& e = entries_[i];
    if (e.dead || e.pass == pass_) continue;
    if (!e.ownerRef) {  // owner gone without telling us
      Kill(e);
      continue;
    }
    // Passes the index rather than e, because a routine that starts another can reallocate the
    // vector.
    if (IsDue(e, fixedPhase)) ResumeEntry(i);
  }
}

void RoutineScheduler::ResumeFixedTick() { ResumePhase(true); }
void RoutineScheduler::ResumeFrame() { ResumePhase(false); }

void RoutineScheduler::Compact() {
  std::erase_if(entries_, [](const Entry& e) { return e.dead; });
}

}  // namespace sc
