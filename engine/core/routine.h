// Timed routines: C++20 coroutines owned by a component and resumed by the World.
//
//   sc::Routine Blink() {
//     while (true) {
//       light->SetEnabled(!light->IsEnabled());
//       co_await sc::WaitForSeconds(0.5f);        // scaled time
//     }
//   }
//   StartRoutine(Blink());
//
// Waits: WaitForSeconds (scaled time; never ends while the time scale is 0),
// WaitForSecondsRealtime (real time, runs while paused), NextFrame, NextFixedTick,
// WaitUntil(predicate), WaitForRoutine(handle). A wait shorter than a frame ends on the
// next frame. A routine never resumes in the same pass in which it suspended.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>

namespace sc {

class RoutineScheduler;

enum class WaitKind { None, Frame, FixedTick, ScaledTime, RealTime, Until, Routine };

struct RoutineHandle {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const RoutineHandle&) const = default;
};

class Routine {
 public:
  struct promise_type {
    RoutineScheduler* scheduler = nullptr;
    WaitKind wait = WaitKind::None;
    double waitSeconds = 0;
    uint64_t waitRoutine = 0;
    std::function<bool()> until;
    std::exception_ptr error;

    Routine get_return_object() {
      return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
  Routine& operator=(Routine&& o) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  // Gives up ownership of the coroutine frame (the scheduler takes it).
  Handle Release() {
    Handle h = handle_;
    handle_ = {};
    return h;
  }

 private:
  Handle handle_{};
};

namespace detail {
struct WaitAwaiter {
  WaitKind kind;
  double seconds = 0;
  uint64_t routine = 0;
  std::function<bool()> until;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) {
    auto& p = h.promise();
    p.wait = kind;
    p.waitSeconds = seconds;
    p.waitRoutine = routine;
    p.until = std::move(until);
  }
  void await_resume() const noexcept {}
};
}  // namespace detail

inline detail::WaitAwaiter WaitForSeconds(double s) { return {WaitKind::ScaledTime, s, 0, {}}; }
inline detail::WaitAwaiter WaitForSecondsRealtime(double s) {
  return {WaitKind::RealTime, s, 0, {}};
}
inline detail::WaitAwaiter NextFrame() { return {WaitKind::Frame, 0, 0, {}}; }
inline detail::WaitAwaiter NextFixedTick() { return {WaitKind::FixedTick, 0, 0, {}}; }
inline detail::WaitAwaiter WaitUntil(std::function<bool()> pred) {
  return {WaitKind::Until, 0, 0, std::move(pred)};
}
inline detail::WaitAwaiter WaitForRoutine(RoutineHandle h) {
  return {WaitKind::Routine, 0, h.id, {}};
}

}  // namespace sc
