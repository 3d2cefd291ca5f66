/*
 * Settles which data and content folders the game uses and tells whether an option was typed. An
 * explicit option wins; for content, the environment variable comes next, then folders near the
 * executable, the source tree and a relative path.
 */
#include "app/options.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "engine/prefs/preference_store.h"

namespace sc::app {

bool Options::Given(const std::string& name) const {
  return std::find(given.begin(), given.end(), name) != given.end();
}

std::string ResolveDataDir(const Options& o) {
  return o.dataDir.empty() ? DefaultDataDirectory().string() : o.dataDir;
}

std::string ResolveContentDir(const Options& o, const char* argv0) {
  namespace fs = std::filesystem;
  if (!o.contentDir.empty()) return o.contentDir;
  if (const char* env = std::getenv("STEELCITY_CONTENT")) return env;
  std::error_code ec;
  // Fails when argv0 is a bare name found through PATH; the guesses around the executable are then
  // skipped.
  fs::path exe = fs::canonical(fs::path(argv0), ec);
  if (!ec) {
    // build/<preset>/bin/steelcity -> <source>/content
    fs::path candidate = exe.parent_path().parent_path().parent_path().parent_path() / "content";
    if (fs::exists(candidate / "scenes" / "build.json", ec)) return candidate.string();
    candidate = exe.parent_path() / "content";
    if (fs::exists(candidate / "scenes" / "build.json", ec)) return candidate.string();
  }
#ifdef STEELCITY_SOURCE_DIR
  fs::path source = fs::path(STEELCITY_SOURCE_DIR) / "content";
  // Guessed folders count only when they hold the build list.
  if (fs::exists(source / "scenes" / "build.json", ec)) return source.string();
#endif
  return "content";
}

}  // namespace sc::app
