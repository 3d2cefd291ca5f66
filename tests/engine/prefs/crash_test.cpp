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

// What the child shares with the test: the newest generation whose save is known to be on disk,
// and the newest one it has asked to be saved.
struct Progress {
  std::atomic<int> saved{0};
  std::atomic<int> requested{0};
};

// The child: continues from the file and saves new generations until it is killed, publishing
// each generation once it is known to be on disk. With the writer thread the child keeps
// changing and requesting while the writer is mid-replace, the way a game goes on playing.
[[noreturn]] void SaveForever(const std::filesystem::path& file, SaveMode mode, Progress* p) {
  Log::SetConsoleEnabled(false);
  PreferenceStore store(file);
  store.SetSaveMode(mode);
  if (!store.Load()) ::_exit(3);
  int generation = store.GetInt("Generation");
  while (true) {
    WriteGeneration(store, ++generation);
    p->requested.store(generation, std::memory_order_release);
    if (mode == SaveMode::Now) {
      if (!store.Save()) ::_exit(2);
      p->saved.store(generation, std::memory_order_release);
      continue;
    }
    store.RequestSave();
    // Waiting now and then keeps the published generation close behind the requests.
    if (generation % 4 == 0) {
      if (!store.WaitForWrites()) ::_exit(2);
      p->saved.store(generation, std::memory_order_release);
    }
  }
}

// Where in the child's save cycle a kill lands; each is followed by a few random spins.
enum class KillPoint { BetweenSaves, WhileWritingTemporary, AfterRename, kCount };

// Killed: the moment came and the child died there (SpinUntil: the moment came).
enum class KillResult { Killed, ChildStopped, MomentNeverCame };

// Spins (no sleeping) until `done` holds. Gives up when the child dies, or when it has
// published `giveUpAt` without `done` ever holding: the moment waited for does not exist.
template <typename Done>
KillResult SpinUntil(pid_t child, const Progress* p, int giveUpAt, Done done) {
  for (long spins = 0; !done(); ++spins) {
    if (spins % 256 == 0 && ::waitpid(child, nullptr, WNOHANG) != 0)
      return KillResult::ChildStopped;
    if (p->saved.load(std::memory_order_acquire) >= giveUpAt) return KillResult::MomentNeverCame;
    ::sched_yield();
  }
  return KillResult::Killed;
}

ino_t InodeOf(const std::filesystem::path& file) {
  struct stat info {};
  return ::stat(file.c_str(), &info) == 0 ? info.st_ino : 0;
}

// Lets the child publish `generation`, runs it on to `point` and kills it there.
KillResult KillAt(pid_t child, const Progress* p, int generation, KillPoint point, int spins,
                  const std::filesystem::path& file) {
  constexpr int kGiveUpAfterSaves = 3;
  const std::string temp = file.string() + ".tmp";
  KillResult result = SpinUntil(
      child, p, INT_MAX, [&] { return p->saved.load(std::memory_order_acquire) >= generation; });
  const ino_t before = InodeOf(file);
  const int giveUpAt = p->saved.load() + kGiveUpAfterSaves;
  if (result == KillResult::Killed && point == KillPoint::WhileWritingTemporary) {
    result = SpinUntil(child, p, giveUpAt, [&] { return ::access(temp.c_str(), F_OK) == 0; });
  }
  if (result == KillResult::Killed && point == KillPoint::AfterRename) {
    result = SpinUntil(child, p, giveUpAt,
                       [&] { return InodeOf(file) != before && InodeOf(file) != 0; });
  }
  for (int n = 0; n < spins; ++n) asm volatile("");
  ::kill(child, SIGKILL);
  int status = 0;
  ::waitpid(child, &status, 0);
  if (result == KillResult::Killed && !WIFSIGNALED(status)) return KillResult::ChildStopped;
  return result;
}

struct KillRun {
  int checked = 0;
  int newerSnapshots = 0;  // kills that caught a save after its rename: the new snapshot held
};

KillRun KillRepeatedly(const std::filesystem::path& file, SaveMode mode, Progress* p) {
  std::mt19937 rng(12345);
  std::uniform_int_distribution<int> savesBeforeKill(0, 2);
  std::uniform_int_distribution<int> killPoint(0, static_cast<int>(KillPoint::kCount) - 1);
  // Wide enough to land anywhere from the end of one save into the write of the next.
  std::uniform_int_distribution<int> extraSpins(0, 300000);
  int generation = 0;
  KillRun run;
  for (int kill = 0; kill < kKills && !::testing::Test::HasFailure(); ++kill) {
    SCOPED_TRACE("kill " + std::to_string(kill));
    const int mustHave = generation + savesBeforeKill(rng);
    const auto point = static_cast<KillPoint>(killPoint(rng));
    const int spins = extraSpins(rng);
    std::filesystem::remove(file.string() + ".tmp");  // left by the previous kill
    p->saved.store(generation);
    p->requested.store(generation);
    pid_t child = ::fork();
    if (child < 0) {
      ADD_FAILURE() << "fork failed";
      break;
    }
    if (child == 0) SaveForever(file, mode, p);
    KillResult result = KillAt(child, p, mustHave, point, spins, file);
    EXPECT_NE(result, KillResult::ChildStopped) << "the child stopped by itself";
    // On a loaded machine the watcher can miss a short save phase; the kill still lands
    // somewhere in the save cycle, which is all the check below needs.

    LogCapture log;
    PreferenceStore store(file);
    EXPECT_TRUE(store.Load());
    EXPECT_TRUE(log.Lines().empty());
    int found = CheckedGeneration(store);
    // Any save known to be done is on disk; one asked for later may or may not be.
    EXPECT_GE(found, mustHave);
    EXPECT_LE(found, p->requested.load());
    run.newerSnapshots += found > p->saved.load();
    generation = found;
    ++run.checked;
  }
  return run;
}

TEST_F(PrefsCrash, KilledWhileSavingLeavesAWholeSnapshot) {
  void* shared =
      ::mmap(nullptr, sizeof(Progress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  ASSERT_NE(shared, MAP_FAILED);
  auto* progress = new (shared) Progress;
  struct Case {
    const char* name;
    SaveMode mode;
  };
  // The writer thread is killed mid-replace while the main thread goes on changing keys.
  const Case cases[] = {{"saves on the caller", SaveMode::Now},
                        {"saves on the writer thread", SaveMode::Background}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::filesystem::path file = Path(std::string(c.name) + ".json");
    KillRun run = KillRepeatedly(file, c.mode, progress);
    RecordProperty(std::string("kills_checked ") + c.name, run.checked);
    std::printf("%s: kills checked: %d (%d found a snapshot newer than the last known save)\n",
                c.name, run.checked, run.newerSnapshots);
    EXPECT_EQ(run.checked, kKills);
    EXPECT_GT(run.newerSnapshots, 0) << "no kill landed between a rename and its report";
  }
  for (const std::string& name : Names()) {
    EXPECT_EQ(name.find("corrupt"), std::string::npos) << name;
  }
  ::munmap(shared, sizeof(Progress));
}

}  // namespace
}  // namespace sc::test
