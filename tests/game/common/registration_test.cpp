// Each subsystem's registration adds exactly the component types its own folder declares:
// none of another subsystem's (they would be registered twice, or from the wrong library) and
// none of its own left out (a scene naming it would not load).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "engine/core/type_info.h"
#include "game/ads/register_ads.h"
#include "game/boot/boot_save_types.h"
#include "game/boot/register_boot.h"
#include "game/economy/register_economy.h"
#include "game/enemies/register_enemies.h"
#include "game/gang_city/register_gang_city.h"
#include "game/menus/register_menus.h"
#include "game/register.h"
#include "game/robot_city/register_robot_city.h"
#include "game/shooter/arena/register_arena.h"
#include "game/shooter/register_shooter.h"
#include "game/ui_helpers/register_ui_helpers.h"
#include "packages/register.h"

namespace sc::game {
namespace {

namespace fs = std::filesystem;

struct Subsystem {
  const char* folder;  // under game/
  void (*registerTypes)(sc::Registry&);
  void (*alsoRegisters)(sc::Registry&) = nullptr;  // a second function of the same folder
  // Abstract bases other subsystems implement: declared here, never registered.
  std::set<std::string> interfaces = {};
};

const Subsystem kSubsystems[] = {
    {"boot", RegisterBootTypes, RegisterBootSaveTypes},
    {"ads", RegisterAdsTypes},
    {"menus", RegisterMenusTypes},
    {"economy", RegisterEconomyTypes, nullptr, {"LevelReward"}},
    {"gang_city", RegisterGangCityTypes},
    {"robot_city", RegisterRobotCityTypes},
    {"enemies", RegisterEnemiesTypes},
    {"shooter/arena", RegisterArenaTypes},
    {"shooter", RegisterShooterTypes},
    {"ui_helpers", RegisterUiHelpersTypes},
};

// Component types declared in the folder's files (not in subfolders that are libraries of
// their own).
std::set<std::string> DeclaredIn(const fs::path& folder) {
  static const std::regex component(R"(SC_COMPONENT\((\w+),)");
  std::set<std::string> names;
  for (auto it = fs::recursive_directory_iterator(folder); it != fs::end(it); ++it) {
    if (it->is_directory() && fs::exists(it->path() / "CMakeLists.txt")) {
      it.disable_recursion_pending();
      continue;
    }
    if (it->path().extension() != ".h" && it->path().extension() != ".cpp") continue;
    std::ifstream in(it->path());
    std::stringstream text;
    text << in.rdbuf();
    const std::string s = text.str();
    for (std::sregex_iterator m(s.begin(), s.end(), component), end; m != end; ++m) {
      names.insert((*m)[1]);
    }
  }
  return names;
}

std::set<std::string> RegisteredBy(const Subsystem& sub) {
  sc::Registry registry;
  sub.registerTypes(registry);
  if (sub.alsoRegisters) sub.alsoRegisters(registry);
  std::set<std::string> names;
  for (const sc::TypeInfo* t : registry.Types()) names.insert(t->Name());
  return names;
}

TEST(SubsystemRegistration, EachAddsExactlyTheTypesOfItsOwnFolder) {
  const fs::path game = fs::path(STEELCITY_SOURCE_DIR) / "game";
  for (const Subsystem& sub : kSubsystems) {
    std::set<std::string> declared = DeclaredIn(game / sub.folder);
    for (const std::string& name : sub.interfaces) {
      EXPECT_EQ(declared.erase(name), 1u) << name << " is no longer in game/" << sub.folder;
    }
    EXPECT_EQ(RegisteredBy(sub), declared) << "game/" << sub.folder;
  }
}

TEST(SubsystemRegistration, TheGameIsThePackagesAndEverySubsystem) {
  sc::Registry all;
  RegisterGameTypes(all);
  sc::Registry expected;
  sc::pkg::RegisterPackageTypes(expected);
  for (const Subsystem& sub : kSubsystems) {
    sub.registerTypes(expected);
    if (sub.alsoRegisters) sub.alsoRegisters(expected);
  }
  std::set<std::string> a, b;
  for (const sc::TypeInfo* t : all.Types()) a.insert(t->Name());
  for (const sc::TypeInfo* t : expected.Types()) b.insert(t->Name());
  EXPECT_EQ(a, b) << "a subsystem missing from this table, or from RegisterGameTypes";
  EXPECT_EQ(all.Types().size(), a.size());
}

}  // namespace
}  // namespace sc::game
