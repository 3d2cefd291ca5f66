/*
 * Carries out the executable's small text commands and passes the play command on to the window
 * code. The tools that read or write files silence the console log and attach a sink that copies
 * log lines to `err`, so `out` holds results alone. They answer with an exit code: 0 for success,
 * 2 for input they could not use or a refused overwrite.
 */
#include "app/tools.h"

#include <filesystem>

#include "app/window/window_main.h"
#include "engine/core/log.h"
#include "engine/prefs/preference_store.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene_manager.h"
#include "game/boot/save_tools.h"

namespace sc::app {

int PrefsCommand(const Options& o, std::ostream& out, std::ostream& err) {
  Log::SetConsoleEnabled(false);
  // The sink holds `err` by reference, so it must be removed before this function returns.
  int sink = Log::AddSink([&](const LogLine& l) { err << l.text << "\n"; });
  PreferenceStore store(std::filesystem::path(ResolveDataDir(o)) / kPrefsFileName);
  // Showing must change nothing: a bad file is reported, never moved or copied.
  store.Load(LoadMode::ReadOnly);
  const LoadResult result = store.LastLoad();
  // Every other load result counts as readable: the store is printed and the exit code is 0.
  const bool readable = result != LoadResult::Corrupt && result != LoadResult::Unreadable;
  if (readable) out << store.ToJson() << "\n";
  Log::RemoveSink(sink);
  return readable ? 0 : 2;
}

int ScenesCommand(const Options& o, const char* argv0, std::ostream& out, std::ostream& err) {
  Log::SetConsoleEnabled(false);
  int sink = Log::AddSink([&](const LogLine& l) { err << l.text << "\n"; });
  World world;
  Registry registry;
  ContentPaths paths;
  paths.root = ResolveContentDir(o, argv0);
  SceneManager scenes(world, registry, paths);
  bool ok = scenes.LoadBuildList();
  Log::RemoveSink(sink);
  if (!ok) return 2;
  for (size_t i = 0; i < scenes.BuildList().size(); ++i) {
    out << i << "\t" << scenes.BuildList()[i] << "\n";
  }
  return 0;
}

int SaveCommand(const Options& o, std::ostream& out, std::ostream& err) {
  std::error_code ec;
  // The `error_code` overload reports a failed lookup without throwing.
  if (o.command == "save new" && !o.force && std::filesystem::exists(o.file, ec)) {
    err << o.file << " exists; add --force to replace it\n";
    return 2;
  }
  Log::SetConsoleEnabled(false);
  int sink = Log::AddSink([&](const LogLine& l) { err << l.text << "\n"; });
  // Any command text other than "save show" creates a save, so callers must pass just these two
  // commands.
  int code = o.command == "save show" ? sc::game::SaveShowCommand(o.file, out, err)
                                      : sc::game::SaveNewCommand(o.file, out, err);
  Log::RemoveSink(sink);
  return code;
}

int RunPlay(const Session& session, const char* argv0) { return RunPlayOrDemo(session, argv0); }

}  // namespace sc::app
