/*
 * Turns the command line into an Options value and settles which directories to use. ParseOptions
 * takes an optional leading command, then walks the other arguments, storing flags, options with a
 * value and positionals. It stops at the first bad argument, with values stored so far left in
 * place. The resolvers work on the parsed result, and an explicit directory wins over their own
 * lookup.
 */
#include "app/options.h"

#include <cstdlib>
#include <filesystem>

#include "engine/core/format.h"
#include "engine/prefs/preference_store.h"

namespace sc::app {
namespace {

// Moves i onto the value, so the caller's loop steps past it. A leading dash is accepted, which
// lets "--seed -5" reach the range check.
bool NeedValue(int& i, int argc, char** argv, std::string& value, std::string& error) {
  if (i + 1 >= argc) {
    error = std::string(argv[i]) + " needs a value";
    return false;
  }
  value = argv[++i];
  return true;
}

// strtod stops at the first character it cannot use, so the end test accepts "30" and refuses
// "30x".
bool ParseNumber(const std::string& text, double& out) {
  char* end = nullptr;
  out = std::strtod(text.c_str(), &end);
  return !text.empty() && *end == '\0';
}

bool ParseValueOption(const std::string& name, const std::string& v, Options& o,
                      std::string& error) {
  double d = 0;
  if (name == "--scene") return o.scene = v, true;
  if (name == "--script") return o.script = v, true;
  if (name == "--data-dir") return o.dataDir = v, true;
  if (name == "--content") return o.contentDir = v, true;
  if (name == "--screenshot") return o.screenshot = v, true;
  if (name == "--record") return o.record = v, true;
  // Text options have returned by now; one handled below this line would have its value refused
  // unless it was a number.
  if (!ParseNumber(v, d) || d < 0) return error = name + " needs a non-negative number", false;
  if (name == "--seconds") return o.seconds = d, true;
  if (name == "--frames") return o.frames = static_cast<long>(d), true;
  if (name == "--seed") return o.seed = static_cast<uint64_t>(d), true;
  if (name == "--fps") {
    if (d < 1 || d > 1000) return error = "--fps must be 1..1000", false;
    return o.fps = d, true;
  }
  error = "unknown option " + name;
  return false;
}

}  // namespace

bool ParseOptions(int argc, char** argv, Options& o, std::string& error) {
  int i = 1;
  if (i < argc && argv[i][0] != '-') o.command = argv[i++];
  if (o.command.empty()) o.command = "play";
  for (; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--trace") {
      o.trace = true;
    } else if (a.rfind("--", 0) == 0) {
      std::string v;
      if (!NeedValue(i, argc, argv, v, error)) return false;
      if (!ParseValueOption(a, v, o, error)) return false;
    } else {
      o.positional.push_back(a);
    }
  }
  return true;
}

std::string ResolveDataDir(const Options& o) {
  return o.dataDir.empty() ? DefaultDataDirectory().string() : o.dataDir;
}

// The first match wins. Searched folders must hold scenes/build.json, but the option, the
// environment value and the final relative "content" are returned unchecked.
std::string ResolveContentDir(const Options& o, const char* argv0) {
  namespace fs = std::filesystem;
  if (!o.contentDir.empty()) return o.contentDir;
  if (const char* env = std::getenv("STEELCITY_CONTENT")) return env;
  std::error_code ec;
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
  if (fs::exists(source / "scenes" / "build.json", ec)) return source.string();
#endif
  return "content";
}

}  // namespace sc::app
