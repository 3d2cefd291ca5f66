/*
 * Drives the game with random actions until the wall-clock time is up or a check fails. RunSoak
 * sets up the data folder, the watch and the log sink; Soak starts one Session after another on
 * the same folder; Session builds a runtime and a script runner and lends them to SoakRun, whose
 * Loop alternates an action with the frames that follow it. SoakRun::breach is the shared stop
 * signal: a text put there ends the loops and makes the exit code 1.
 */
#include "app/soak/soak.h"

#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <deque>
#include <exception>
#include <filesystem>
#include <sstream>

#include <fmt/format.h>

#include "app/headless/game_commands.h"
#include "app/headless/script_runner.h"
#include "app/soak/soak_monkey.h"
#include "app/soak/soak_watch.h"
#include "game/register.h"

namespace sc::app {
namespace {

constexpr double kFps = 60;
constexpr int kFramesPerCheck = 60;
// A scene the monkey has not left by itself for this long is left for the next one.
constexpr int64_t kFramesPerScene = 20 * 60;
constexpr size_t kHistory = 25;

using WallClock = std::chrono::steady_clock;

double Mb(int64_t bytes) { return static_cast<double>(bytes) / (1 << 20); }

// A data folder of the soak's own when none is given; removed afterwards.
class ScratchData {
 public:
  explicit ScratchData(const std::string& given) : path_(given) {
    if (!path_.empty()) return;
    std::string pattern =
        (std::filesystem::temp_directory_path() / "steelcity-soak-XXXXXX").string();
    // mkdtemp fills in the X's in place and creates the folder. When it fails, path_ stays empty,
    // which RunSoak reports. Only a folder made here is marked as owned, so one given by the
    // caller is not deleted.
    if (::mkdtemp(pattern.data())) path_ = pattern, owned_ = true;
  }
  ~ScratchData() {
    std::error_code ec;
    if (owned_) std::filesystem::remove_all(path_, ec);
  }
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
  bool owned_ = false;
};

// Counts, visited scenes, history and breach add up over all sessions. The pointers rt, runner and
// runnerErrors refer to locals of Session, which clears them before it returns, so Frame, Record,
// Step and Loop may run only inside a session.
struct SoakRun {
  SoakRun(const SoakOptions& o, SoakWatch& w) : options(o), watch(w) {}

  const SoakOptions& options;
  SoakWatch& watch;
  // The session running now: the app from its start to its quit.
  Runtime* rt = nullptr;
  ScriptRunner* runner = nullptr;
  std::ostringstream* runnerErrors = nullptr;
  std::vector<std::string> visited;
  size_t scenesInBuild = 0;
  int64_t lastSceneChange = 0;
  int64_t frames = 0;  // over every session
  long actions = 0;
  int sessions = 0;
  bool warm = false;
  std::deque<std::string> history;
  std::string breach;

  int64_t Frame() { return rt->GetWorld().Time().FrameCount(); }

  void Record(const std::string& line, const std::string& error) {
    history.push_back(fmt::format("session {} frame {}: {}", sessions, Frame(), line));
    if (history.size() > kHistory) history.pop_front();
    ++actions;
    if (!error.empty() && breach.empty()) {
      breach = "the game refused \"" + line + "\": " + error + " " + runnerErrors->str();
    }
  }

  // Runs `frames` frames, checking the invariants on every whole game second. The game's own
  // QUIT ends the session as it closes the window.
  void Step(long count) {
    for (long n = 0; n < count && breach.empty(); ++n) {
      const int64_t before = Frame();
      runner->Frames(1);
      // Tested before the frame counter, so that a quit which leaves the counter where it was is
      // not reported as a stopped loop.
      if (runner->QuitRequested()) return;
      if (Frame() == before) {
        breach = "the frame loop stopped";
        return;
      }
      ++frames;
      watch.FrameDone();
      if (Frame() % kFramesPerCheck == 0) breach = watch.Check(*rt, before);
    }
  }

  void Loop(SoakMonkey& monkey, WallClock::time_point end, WallClock::time_point warmUp) {
    while (breach.empty() && !runner->QuitRequested() && WallClock::now() < end) {
      std::string error;
      // With a limit of 1200 frames, a scene loaded at frame 500 is left at the first action after
      // frame 1700. The SceneLoaded handler in Session restarts the count, whoever caused the
      // load.
      std::string line = Frame() - lastSceneChange > kFramesPerScene
                             ? monkey.LoadNextScene(visited, error)
                             : monkey.Act(error);
      Record(line, error);
      Step(monkey.FramesToNext());
      // Both conditions matter: a scene first loaded after the baseline would count its caches as
      // growth. A 60-second soak warms up for at least 15 seconds, and longer while scenes are
      // still unvisited. Until then the watch sets no limit on the heap.
      if (!warm && WallClock::now() >= warmUp && visited.size() >= scenesInBuild) {
        watch.EndWarmUp();
        warm = true;
      }
    }
  }
};

// Uses the folder from the options, not the scratch path, so repeating a soak without --data-dir
// gets a fresh temporary folder again.
std::string RepeatCommand(const SoakOptions& o) {
  std::string line = fmt::format("steelcity soak --seconds {} --seed {}", o.seconds, o.seed);
  if (!o.dataDir.empty()) line += " --data-dir \"" + o.dataDir + "\"";
  return line;
}

void PrintSummary(const SoakRun& run, const SoakOptions& o, const SoakMemory& m) {
  const std::string growth =
      m.rssAfterWarmUp == 0
          ? std::string("no warm-up reached")
          : fmt::format("growth {:.1f} MB after warm-up (live heap {:.1f} MB -> {:.1f} MB)",
                        Mb(m.rss - m.rssAfterWarmUp), Mb(m.heapAfterWarmUp), Mb(m.heap));
  std::printf(
      "soak: %.0f s, seed %llu, %lld frames in %d sessions, scenes visited %zu/%zu, "
      "actions %ld, peak RSS %.1f MB, %s: %s\n",
      o.seconds, static_cast<unsigned long long>(o.seed), static_cast<long long>(run.frames),
      run.sessions, run.visited.size(), run.scenesInBuild, run.actions, Mb(m.peakRss),
      growth.c_str(), run.breach.empty() ? "ok" : "BREACH");
  if (run.breach.empty()) return;
  std::printf("soak: breach: %s\nrepeat: %s\nlast actions:\n", run.breach.c_str(),
              RepeatCommand(o).c_str());
  for (const std::string& line : run.history) std::printf("  %s\n", line.c_str());
}

RuntimeConfig MakeConfig(const SoakOptions& o, const std::string& dataDir) {
  RuntimeConfig config;
  config.content.root = o.contentDir;
  config.dataDir = dataDir;
  config.seed = o.seed;
  // As in the window: the writer thread runs beside the frames the soak drives.
  config.saveMode = SaveMode::Background;
  config.registerTypes = game::RegisterGameTypes;
  config.installServices = game::InstallGameServices;
  return config;
}

// One run of the app from its start to its quit (the game's QUIT, or the end of the soak).
// A later session starts on the store the earlier one left, as a player's restart does.
bool Session(SoakRun& run, const std::string& dataDir, WallClock::time_point end,
             WallClock::time_point warmUp) {
  Runtime rt(MakeConfig(run.options, dataDir));
  std::ostringstream out, errors;
  // Declared after rt and the streams, so it is destroyed before the objects it was given.
  ScriptRunner runner(rt, kFps, out, errors);
  AddGameCommands(runner, rt);
  run.rt = &rt;
  run.runner = &runner;
  run.runnerErrors = &errors;
  // Subscribed before Start, so that the first scene counts as visited too. The handler calls
  // run.Frame(), which is why run.rt is set above.
  rt.Scenes().SceneLoaded.Subscribe([&](const std::string& name) {
    run.lastSceneChange = run.Frame();
    if (std::find(run.visited.begin(), run.visited.end(), name) == run.visited.end()) {
      run.visited.push_back(name);
    }
  });
  const bool started = rt.Start("");
  if (started) {
    run.scenesInBuild = rt.Scenes().BuildList().size();
    // Each session gets its own sequence that can still be repeated: seed 7 gives 7, 8, 9 for the
    // first three sessions.
    SoakMonkey monkey(rt, runner, run.options.seed + static_cast<uint64_t>(run.sessions));
    ++run.sessions;
    run.Loop(monkey, end, warmUp);
    rt.Quit();
    // Checked after Quit, so that errors logged while closing and the store left behind are
    // covered. No frame has to have passed here, and -1 lies below any frame count, so the
    // stopped-loop test cannot fire.
    if (run.breach.empty()) run.breach = run.watch.Check(rt, -1);
  }
  run.rt = nullptr;
  run.runner = nullptr;
  run.runnerErrors = nullptr;
  return started;
}

int Soak(const SoakOptions& o, const std::string& dataDir, SoakWatch& watch) {
  const auto start = WallClock::now();
  const auto seconds = std::chrono::duration<double>(o.seconds);
  const auto end = start + std::chrono::duration_cast<WallClock::duration>(seconds);
  const auto warmUp = start + std::chrono::duration_cast<WallClock::duration>(seconds / 4);
  SoakRun run(o, watch);
  try {
    while (run.breach.empty() && WallClock::now() < end) {
      if (!Session(run, dataDir, end, warmUp)) {
        std::fprintf(stderr, "soak: the first scene did not load\n");
        return 2;
      }
    }
  } catch (const std::exception& e) {
    // An exception counts as a breach, so the summary, the repeat command and the last actions are
    // still printed.
    run.breach = std::string("an exception: ") + e.what();
  }
  PrintSummary(run, o, watch.Memory());
  return run.breach.empty() ? 0 : 1;
}

}  // namespace

int RunSoak(const SoakOptions& o) {
  // Written as a negated range so that NaN, for which both comparisons are false, is refused as
  // well. The upper bound is one week, 604800 seconds.
  if (!(o.seconds > 0 && o.seconds <= 7 * 24 * 3600)) {
    std::fprintf(stderr, "soak: --seconds must be a positive number of seconds\n");
    return 2;
  }
  ScratchData data(o.dataDir);
  if (data.Path().empty()) {
    std::fprintf(stderr, "soak: cannot make a data folder\n");
    return 2;
  }
  Log::SetConsoleEnabled(false);
  // Declared after `data`, so the watch and its thread are gone before a scratch folder is
  // deleted.
  SoakWatch watch(std::filesystem::path(data.Path()) / kPrefsFileName, RepeatCommand(o));
  int sink = Log::AddSink([&](const LogLine& line) { watch.OnLog(line); });
  int code = Soak(o, data.Path(), watch);
  // The sink holds a reference to `watch` and must be removed before `watch` goes out of scope.
  Log::RemoveSink(sink);
  std::fflush(stdout);
  return code;
}

}  // namespace sc::app
