#include "app/soak/soak_watch.h"

#include <malloc.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>

#include <fmt/format.h>

#include "engine/prefs/preference_store.h"
#include "game/common/pref_keys.h"

#if defined(__SANITIZE_ADDRESS__)
// The address sanitizer's runtime counts live allocations apart from its quarantine, which
// RSS would include.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace sc::app {
namespace {

// A scene load builds a navigation mesh, seconds in a sanitizer build; a minute without a
// single frame is a hang.
constexpr int kHangSeconds = 120;
// The live heap may wander with caches and pools filling; beyond this it is growing.
constexpr int64_t kHeapSlack = 64ll << 20;

std::string TypeMismatch(const std::vector<PrefEntry>& entries, const char* where) {
  for (const PrefEntry& e : entries) {
    const game::PrefKeyInfo* info = game::FindPrefKey(e.key);
    if (info && info->type != e.type) {
      return fmt::format("the store {} holds \"{}\" as {}, not {}", where, e.key,
                         PrefTypeName(e.type), PrefTypeName(info->type));
    }
  }
  return {};
}

double Mb(int64_t bytes) { return static_cast<double>(bytes) / (1 << 20); }

// The ad service logs a failed load as an error, as it should; when the soak itself set the
// fill to none, that error is the answer it asked for, not a fault.
// The solo shooter logs the normal end of its enemy groups as an error.
bool IsExpectedError(const std::string& text) { return text == "Enemies Being All Spawned!"; }

bool AnswersANoFill(const std::string& text) {
  static const char* const kLoadFailures[] = {
      "Interstitial 1 failed to load: ", "Failed to load Rewarded Video: ",
      "Failed to load App Open Ad: "};
  constexpr std::string_view kNoFill = "No fill.";
  if (text.size() < kNoFill.size() ||
      text.compare(text.size() - kNoFill.size(), kNoFill.size(), kNoFill) != 0) {
    return false;
  }
  for (const char* prefix : kLoadFailures) {
    if (text.rfind(prefix, 0) == 0) return true;
  }
  return false;
}

}  // namespace

int64_t ResidentBytes() {
  std::ifstream statm("/proc/self/statm");
  int64_t size = 0, resident = 0;
  statm >> size >> resident;
  return resident * ::sysconf(_SC_PAGESIZE);
}

int64_t LiveHeapBytes() {
#if defined(__SANITIZE_ADDRESS__)
  return static_cast<int64_t>(__sanitizer_get_current_allocated_bytes());
#else
  return static_cast<int64_t>(::mallinfo2().uordblks);
#endif
}

SoakWatch::SoakWatch(std::filesystem::path prefsFile, std::string repeat)
    : prefsFile_(std::move(prefsFile)),
      repeat_(std::move(repeat)),
      watchdog_([this] { Watchdog(); }) {}

SoakWatch::~SoakWatch() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  stop_.notify_all();
  watchdog_.join();
}

void SoakWatch::OnLog(const LogLine& line) {
  if (line.level != LogLevel::Error || !firstError_.empty() || AnswersANoFill(line.text) ||
      IsExpectedError(line.text)) {
    return;
  }
  firstError_ = line.text;
}

void SoakWatch::EndWarmUp() {
  warm_ = true;
  memory_.rssAfterWarmUp = ResidentBytes();
  memory_.heapAfterWarmUp = LiveHeapBytes();
}

std::string SoakWatch::Check(Runtime& rt, int64_t framesBefore) {
  if (!firstError_.empty()) return "an error in the log: " + firstError_;
  if (rt.GetWorld().Time().FrameCount() <= framesBefore) return "the frame loop stopped";
  if (std::string store = CheckStore(rt); !store.empty()) return store;
  return CheckMemory();
}

std::string SoakWatch::CheckStore(Runtime& rt) const {
  if (std::string m = TypeMismatch(rt.Prefs().Entries(), "in memory"); !m.empty()) return m;
  // The writer replaces the file whole, so whatever moment this reads must be a sound store.
  PreferenceStore disk(prefsFile_);
  disk.Load(LoadMode::ReadOnly);
  const LoadResult result = disk.LastLoad();
  if (result != LoadResult::Loaded && result != LoadResult::Missing) {
    return "the store on disk cannot be read back";
  }
  return TypeMismatch(disk.Entries(), "on disk");
}

std::string SoakWatch::CheckMemory() {
  memory_.rss = ResidentBytes();
  memory_.heap = LiveHeapBytes();
  memory_.peakRss = std::max(memory_.peakRss, memory_.rss);
  if (!warm_) return {};
  const int64_t limit = memory_.heapAfterWarmUp + memory_.heapAfterWarmUp / 4 + kHeapSlack;
  if (memory_.heap <= limit) return {};
  return fmt::format("the heap grew from {:.1f} MB after warm-up to {:.1f} MB",
                     Mb(memory_.heapAfterWarmUp), Mb(memory_.heap));
}

void SoakWatch::Watchdog() {
  std::unique_lock<std::mutex> lock(mutex_);
  int64_t seen = frames_.load();
  int still = 0;
  while (!stop_.wait_for(lock, std::chrono::seconds(1), [&] { return stopping_; })) {
    const int64_t now = frames_.load(std::memory_order_relaxed);
    still = now == seen ? still + 1 : 0;
    seen = now;
    if (still < kHangSeconds) continue;
    std::fprintf(stdout, "soak: breach: no frame finished for %d s\nrepeat: %s\n", kHangSeconds,
                 repeat_.c_str());
    std::fflush(stdout);
    ::_exit(1);
  }
}

}  // namespace sc::app
