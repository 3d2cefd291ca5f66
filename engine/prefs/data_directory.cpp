#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

#include "engine/prefs/preference_store.h"

namespace sc {
namespace {

constexpr const char* kGameFolder = "steelcity";

std::filesystem::path HomeDirectory() {
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  // Services and stripped-down sessions may run without $HOME.
  if (const passwd* user = ::getpwuid(::getuid()); user && user->pw_dir) return user->pw_dir;
  return ".";
}

}  // namespace

std::filesystem::path DefaultDataDirectory() {
  // Relative values are to be ignored: they would move the saves with the working directory.
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && std::filesystem::path(xdg).is_absolute()) {
    return std::filesystem::path(xdg) / kGameFolder;
  }
  return HomeDirectory() / ".local" / "share" / kGameFolder;
}

}  // namespace sc
