/*
 * Settles what a session needs before a runtime exists, and turns a failure into one message and
 * exit code 2. PrepareSession reads the script and its option lines first, because they can change
 * the options that the later folder and output checks read. MakeRuntimeConfig then turns the
 * settled options into the engine's configuration.
 */
#include "app/session.h"

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "app/cli/script_options.h"
#include "game/register.h"

namespace sc::app {
namespace fs = std::filesystem;

bool PrepareDataDir(const std::string& dir, std::string& error) {
  std::error_code ec;
  if (fs::exists(dir, ec) && !fs::is_directory(dir, ec)) {
    return error = "--data-dir " + dir + " is not a folder", false;
  }
  fs::create_directories(dir, ec);
  if (ec) return error = "cannot create the data folder " + dir + ": " + ec.message(), false;
  // Permission bits do not tell for every user and file system; a real file does.
  fs::path probe = fs::path(dir) / (".write-check-" + std::to_string(::getpid()));
  // The temporary stream closes at the end of this statement, so the probe is closed before it is
  // removed. The process id in its name keeps two running games apart.
  bool writable = std::ofstream(probe).good();
  fs::remove(probe, ec);
  if (!writable) return error = "the data folder " + dir + " is not writable", false;
  return true;
}

bool CheckWritable(const std::string& path, const std::string& what, std::string& error) {
  std::error_code ec;
  if (fs::is_directory(path, ec)) return error = what + " " + path + " is a folder", false;
  // Must be read before the open below, which creates a missing file. Append mode leaves the
  // contents of an existing one alone.
  bool existed = fs::exists(path, ec);
  bool writable = std::ofstream(path, std::ios::binary | std::ios::app).good();
  if (!existed) fs::remove(path, ec);
  if (!writable) return error = "cannot write " + what + " " + path, false;
  return true;
}

namespace {

bool CheckOutputs(const Options& o, std::string& error) {
  if (!o.record.empty() && !CheckWritable(o.record, "the recording", error)) return false;
  if (!o.screenshot.empty() && !CheckWritable(o.screenshot, "the screenshot", error)) {
    return false;
  }
  return true;
}

}  // namespace

std::optional<int> PrepareSession(const Options& options, Session& session, std::ostream& err) {
  // Script options are applied to this copy; the caller's options stay unchanged.
  session.options = options;
  Options& o = session.options;
  std::string error;
  std::vector<ScriptOptionLine> header;
  bool ok = (o.script.empty() || (LoadScript(o.script, session.script, error, &header) &&
                                  ApplyScriptOptions(header, o.script, o, error))) &&
            PrepareDataDir(ResolveDataDir(o), error) && CheckOutputs(o, error);
  if (ok) return std::nullopt;
  err << error << "\n";
  return 2;
}

RuntimeConfig MakeRuntimeConfig(const Options& o, const char* argv0, SaveMode saveMode) {
  RuntimeConfig config;
  config.saveMode = saveMode;
  config.content.root = ResolveContentDir(o, argv0);
  config.dataDir = ResolveDataDir(o);
  config.seed = o.seed;
  config.registerTypes = sc::game::RegisterGameTypes;
  config.installServices = sc::game::InstallGameServices;
  return config;
}

}  // namespace sc::app
