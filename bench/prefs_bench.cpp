// Preference store costs: a get and a set of an existing key; what a frame pays to ask for a
// save of 1,000 changed keys (BM_PrefsSave_MainThread) next to the durable replace it no longer
// waits for (BM_DurableReplace_Raw: plain POSIX calls on the same bytes); and the writer
// thread's own replace (BM_PrefsFlush_1000), which should cost no more than the raw one. Its
// floor, one write() and one fsync() into an open file, a plain non-atomic save (truncate,
// write, fsync) and the text encoding alone show where a replace's time goes.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/prefs/preference_store.h"

namespace {

constexpr int kKeyCount = 1000;

// Keys and values shaped like a game's progress: counters, settings and names.
struct PrefsScene {
  std::filesystem::path dir;
  std::vector<std::string> keys;
  sc::PreferenceStore store;

  PrefsScene() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "sc-prefs-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data())) dir = pattern;
    store.SetFile(dir / sc::kPrefsFileName);
    for (int n = 0; n < kKeyCount; ++n) {
      keys.push_back("Level" + std::to_string(n) + (n % 3 == 0 ? "Stars" : "BestTime"));
      if (n % 3 == 0) store.SetInt(keys.back(), n % 4);
      if (n % 3 == 1) store.SetFloat(keys.back(), 12.5f + static_cast<float>(n) / 7.0f);
      if (n % 3 == 2) store.SetString(keys.back(), "Player " + std::to_string(n));
    }
  }
  ~PrefsScene() {
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
};

void BM_PrefsGetInt(benchmark::State& state) {
  PrefsScene scene;
  size_t n = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(scene.store.GetInt(scene.keys[n]));
    n = n + 3 < kKeyCount ? n + 3 : 0;  // every third key holds an int
  }
}
BENCHMARK(BM_PrefsGetInt);

void BM_PrefsSetInt(benchmark::State& state) {
  PrefsScene scene;
  size_t n = 0;
  int value = 0;
  for (auto _ : state) {
    scene.store.SetInt(scene.keys[n], ++value);
    n = n + 3 < kKeyCount ? n + 3 : 0;
  }
  benchmark::DoNotOptimize(scene.store.GetInt(scene.keys[0]));
}
BENCHMARK(BM_PrefsSetInt);

// The frame's side of a save point: every key changed (outside the timing), then the request.
// The writer replaces the file meanwhile on its own thread, merging requests that come faster.
void BM_PrefsSave_MainThread(benchmark::State& state) {
  PrefsScene scene;
  scene.store.SetSaveMode(sc::SaveMode::Background);
  scene.store.RequestSave();  // starts the writer thread outside the timing
  int value = 0;
  for (auto _ : state) {
    state.PauseTiming();
    ++value;
    for (size_t n = 0; n < scene.keys.size(); n += 3) scene.store.SetInt(scene.keys[n], value);
    for (size_t n = 1; n < scene.keys.size(); n += 3) {
      scene.store.SetFloat(scene.keys[n], static_cast<float>(value));
    }
    for (size_t n = 2; n < scene.keys.size(); n += 3) {
      scene.store.SetString(scene.keys[n], "Player " + std::to_string(value));
    }
    state.ResumeTiming();
    scene.store.RequestSave();
  }
  if (!scene.store.WaitForWrites()) state.SkipWithError("save failed");
}
BENCHMARK(BM_PrefsSave_MainThread)->UseRealTime();

// A crash-safe replace with nothing of the engine: temporary file, write, fsync, rename, fsync
// of the folder.
void BM_DurableReplace_Raw(benchmark::State& state) {
  PrefsScene scene;
  const std::string bytes = scene.store.ToJson() + "\n";
  const std::filesystem::path file = scene.dir / "raw.json";
  const std::filesystem::path temp = scene.dir / "raw.json.tmp";
  for (auto _ : state) {
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    bool ok = fd >= 0 &&
              ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()) &&
              ::fsync(fd) == 0;
    ok = fd >= 0 && ::close(fd) == 0 && ok;
    ok = ok && ::rename(temp.c_str(), file.c_str()) == 0;
    int dirFd = ::open(scene.dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ok = ok && dirFd >= 0 && ::fsync(dirFd) == 0;
    if (dirFd >= 0) ::close(dirFd);
    if (!ok) {
      state.SkipWithError("replace failed");
      break;
    }
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes.size()));
}
BENCHMARK(BM_DurableReplace_Raw)->UseRealTime();

// The writer's replace of the whole store, from the request to the folder's fsync.
void BM_PrefsFlush_1000(benchmark::State& state) {
  PrefsScene scene;
  scene.store.SetSaveMode(sc::SaveMode::Background);
  scene.store.RequestSave();
  int value = 0;
  for (auto _ : state) {
    scene.store.SetInt(scene.keys[0], ++value);
    if (!scene.store.Save()) state.SkipWithError("save failed");
  }
  state.SetBytesProcessed(state.iterations() *
                          static_cast<int64_t>(scene.store.ToJson().size() + 1));
}
BENCHMARK(BM_PrefsFlush_1000)->UseRealTime();

// The same replace on the caller's thread, as every save was before the writer thread.
void BM_PrefsSaveOnCaller_1000(benchmark::State& state) {
  PrefsScene scene;
  int value = 0;
  for (auto _ : state) {
    scene.store.SetInt(scene.keys[0], ++value);
    if (!scene.store.Save()) state.SkipWithError("save failed");
  }
}
BENCHMARK(BM_PrefsSaveOnCaller_1000)->UseRealTime();

void BM_RawWrite_1000(benchmark::State& state) {
  PrefsScene scene;
  const std::string bytes = scene.store.ToJson() + "\n";
  std::filesystem::path file = scene.dir / "raw.json";
  int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    state.SkipWithError("cannot create the file");
    return;
  }
  for (auto _ : state) {
    if (::pwrite(fd, bytes.data(), bytes.size(), 0) != static_cast<ssize_t>(bytes.size()) ||
        ::fsync(fd) != 0) {
      state.SkipWithError("write failed");
      break;
    }
  }
  ::close(fd);
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes.size()));
}
BENCHMARK(BM_RawWrite_1000)->UseRealTime();

// What a save without the temporary file would cost: truncate the file and write it again.
void BM_TruncateWrite_1000(benchmark::State& state) {
  PrefsScene scene;
  const std::string bytes = scene.store.ToJson() + "\n";
  std::filesystem::path file = scene.dir / "plain.json";
  for (auto _ : state) {
    int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    bool ok = fd >= 0 &&
              ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()) &&
              ::fsync(fd) == 0;
    if (fd >= 0) ::close(fd);
    if (!ok) {
      state.SkipWithError("write failed");
      break;
    }
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes.size()));
}
BENCHMARK(BM_TruncateWrite_1000)->UseRealTime();

void BM_PrefsEncode_1000(benchmark::State& state) {
  PrefsScene scene;
  for (auto _ : state) benchmark::DoNotOptimize(scene.store.ToJson());
}
BENCHMARK(BM_PrefsEncode_1000);

}  // namespace
