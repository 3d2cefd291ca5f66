// A process killed in the middle of saving must leave a whole snapshot behind: the one before
// the interrupted save or the one it was writing, never a mix of the two.
#include <gtest/gtest.h>
#include <sched.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <climits>
#include <cstdio>
#include <random>

#include "engine/core/log.h"
#include "engine/prefs/preference_store.h"
#include "tests/engine/prefs/prefs_test_util.h"

namespace sc::test {
namespace {

using PrefsCrash = ScratchFolder;

constexpr int kKills = 200;
constexpr int kKeysPerType = 40;

std::string KeyName(const char* kind, int n) { return kind + std::to_string(n); }

// Every key of a snapshot holds its generation number, so a mix of two snapshots shows.
void WriteGeneration(PreferenceStore& store, int generation) {
  for (int n = 0; n < kKeysPerType; ++n) {
    store.SetInt(KeyName("Int", n), generation);
    store.SetFloat(KeyName("Float", n), static_cast<float>(generation) + 0.5f);
    store.SetString(KeyName("String", n), "generation " + std::to_string(generation));
  }
  store.SetInt("Generation", generation);
}

// Returns the generation the store holds, after checking that every key agrees with it.
int CheckedGeneration(const PreferenceStore& store) {
  int generation = store.GetInt("Generation", 0);
  if (generation == 0) {
    EXPECT_TRUE(store.Entries().empty());
    return 0;
  }
  EXPECT_EQ(store.Entries().size(), 3u * kKeysPerType + 1);
  for (int n = 0; n < kKeysPerType; ++n) {
    EXPECT_EQ(store.GetInt(KeyName("Int", n)), generation) << n;
    EXPECT_EQ(store.GetFloat(KeyName("Float", n)), static_cast<float>(generation) + 0.5f) << n;
    EXPECT_EQ(store.GetString(KeyName("String", n)), "generation " + std::to_string(generation));
  }
  return generation;
}

// The child: continues from the file and saves new generations until it is killed, publishing
// each generation once its save has returned.
[[noreturn]] void SaveForever(const std::filesystem::path& file, std::atomic<int>* saved) {
  Log::SetConsoleEnabled(false);
  PreferenceStore store(file);
  if (!store.Load()) ::_exit(3);
  int generation = store.GetInt("Generation");
  while (true) {
    WriteGeneration(store, ++generation);
    if (!store.Save()) ::_exit(2);
    saved->store(generation, std::memory_order_release);
  }
}

// Where in the child's save cycle a kill lands; each is followed by a few random spins.
enum class KillPoint { BetweenSaves, WhileWritingTemporary, AfterRename, kCount };

// Killed: the moment came and the child died there (SpinUntil: the moment came).
enum class KillResult { Killed, ChildStopped, MomentNeverCame };

// Spins (no sleeping) until `done` holds. Gives up when the child dies, or when it has
// published `giveUpAt` without `done` ever holding: the moment waited for does not exist.
template <typename Done>
KillResult SpinUntil(pid_t child, const std::atomic<int>* saved, int giveUpAt, Done done) {
  for (long spins = 0; !done(); ++spins) {
    if (spins % 256 == 0 && ::waitpid(child, nullptr, WNOHANG) != 0)
      return KillResult::ChildStopped;
    if (saved->load(std::memory_order_acquire) >= giveUpAt) return KillResult::MomentNeverCame;
    ::sched_yield();
  }
  return KillResult::Killed;
}

ino_t InodeOf(const std::filesystem::path& file) {
  struct stat info {};
  return ::stat(file.c_str(), &info) == 0 ? info.st_ino : 0;
}

// Lets the child publish `generation`, runs it on to `point` and kills it there.
KillResult KillAt(pid_t child, const std::atomic<int>* saved, int generation, KillPoint point,
                  int spins, const std::filesystem::path& file) {
  constexpr int kGiveUpAfterSaves = 3;
  const std::string temp = file.string() + ".tmp";
  KillResult result = SpinUntil(
      child, saved, INT_MAX, [&] { return saved->load(std::memory_order_acquire) >= generation; });
  const ino_t before = InodeOf(file);
  const int giveUpAt = saved->load() + kGiveUpAfterSaves;
  if (result == KillResult::Killed && point == KillPoint::WhileWritingTemporary) {
    result = SpinUntil(child, saved, giveUpAt, [&] { return ::access(temp.c_str(), F_OK) == 0; });
  }
  if (result == KillResult::Killed && point == KillPoint::AfterRename) {
    result = SpinUntil(child, saved, giveUpAt,
                       [&] { return InodeOf(file) != before && InodeOf(file) != 0; });
  }
  for (int n = 0; n < spins; ++n) asm volatile("");
  ::kill(child, SIGKILL);
  int status = 0;
  ::waitpid(child, &status, 0);
  if (result == KillResult::Killed && !WIFSIGNALED(status)) return KillResult::ChildStopped;
  return result;
}

TEST_F(PrefsCrash, KilledWhileSavingLeavesAWholeSnapshot) {
  void* shared = ::mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE,
                        MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  ASSERT_NE(shared, MAP_FAILED);
  auto* saved = new (shared) std::atomic<int>(0);
  const std::filesystem::path file = Path("prefs.json");
  std::mt19937 rng(12345);
  std::uniform_int_distribution<int> savesBeforeKill(0, 2);
  std::uniform_int_distribution<int> killPoint(0, static_cast<int>(KillPoint::kCount) - 1);
  // Wide enough to land anywhere from the end of one save into the write of the next.
  std::uniform_int_distribution<int> extraSpins(0, 300000);
  int generation = 0;
  int checked = 0;
  int newerSnapshots = 0;  // kills that caught a save after its rename: the new snapshot held
  for (int kill = 0; kill < kKills && !HasFailure(); ++kill) {
    SCOPED_TRACE("kill " + std::to_string(kill));
    const int mustHave = generation + savesBeforeKill(rng);
    const auto point = static_cast<KillPoint>(killPoint(rng));
    const int spins = extraSpins(rng);
    std::filesystem::remove(file.string() + ".tmp");  // left by the previous kill
    saved->store(generation);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) SaveForever(file, saved);
    KillResult result = KillAt(child, saved, mustHave, point, spins, file);
    ASSERT_NE(result, KillResult::ChildStopped) << "the child stopped by itself";
    // On a loaded machine the watcher can miss a short save phase; the kill still lands
    // somewhere in the save cycle, which is all the check below needs.

    LogCapture log;
    PreferenceStore store(file);
    ASSERT_TRUE(store.Load());
    EXPECT_TRUE(log.Lines().empty());
    int found = CheckedGeneration(store);
    // Any save that returned is on disk; the one cut short may or may not be.
    EXPECT_GE(found, mustHave);
    EXPECT_LE(found, saved->load() + 1);
    newerSnapshots += found > saved->load();
    generation = found;
    ++checked;
  }
  for (const std::string& name : Names()) {
    EXPECT_EQ(name.find("corrupt"), std::string::npos) << name;
  }
  ::munmap(shared, sizeof(std::atomic<int>));
  RecordProperty("kills_checked", checked);
  std::printf("kills checked: %d (%d found the cut-short save's snapshot)\n", checked,
              newerSnapshots);
  EXPECT_EQ(checked, kKills);
  EXPECT_GT(newerSnapshots, 0) << "no kill landed between a rename and the end of its save";
}

}  // namespace
}  // namespace sc::test
