// The soak's invariants, checked once a game second: no error or exception in the log, the
// store readable with every catalogued key of its catalogued type (in memory and on disk),
// the frame loop alive and the heap stable after warm-up. A watchdog thread ends the process
// when no frame finishes for a long time, since a hung loop cannot check itself.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>

#include "engine/core/log.h"
#include "engine/scene/runtime.h"

namespace sc::app {

struct SoakMemory {
  int64_t peakRss = 0;  // bytes
  int64_t rssAfterWarmUp = 0;
  int64_t heapAfterWarmUp = 0;
  int64_t rss = 0;
  int64_t heap = 0;  // bytes in live allocations
};

class SoakWatch {
 public:
  // `prefsFile` is the store's file; `repeat` is printed if the watchdog fires.
  SoakWatch(std::filesystem::path prefsFile, std::string repeat);
  ~SoakWatch();
  SoakWatch(const SoakWatch&) = delete;
  SoakWatch& operator=(const SoakWatch&) = delete;

  // The log sink's half: remembers the first error line.
  void OnLog(const LogLine& line);
  // Tells the watchdog a frame finished.
  void FrameDone() { frames_.fetch_add(1, std::memory_order_relaxed); }
  // Ends warm-up: the heap and RSS now are the baseline that later checks compare with.
  void EndWarmUp();
  // Empty when every invariant holds, else what broke.
  std::string Check(Runtime& rt, int64_t framesBefore);

  const SoakMemory& Memory() const { return memory_; }

 private:
  std::string CheckStore(Runtime& rt) const;
  std::string CheckMemory();
  void Watchdog();

  std::filesystem::path prefsFile_;
  std::string repeat_;
  std::string firstError_;
  SoakMemory memory_;
  bool warm_ = false;
  std::atomic<int64_t> frames_{0};
  std::mutex mutex_;
  std::condition_variable stop_;
  bool stopping_ = false;
  std::thread watchdog_;
};

// Resident set size of this process, in bytes.
int64_t ResidentBytes();
// Bytes in live heap allocations (the sanitizer's count in a sanitizer build).
int64_t LiveHeapBytes();

}  // namespace sc::app
