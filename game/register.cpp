/*
 * Gathers the registration of the packages' and the game's component types behind one call, and
 * installs the game's services in a world behind another. The two functions share no state: the
 * first works only on the registry, the second only on the world and the folder path.
 */
#include "game/register.h"

#include "packages/daily_rewards/wall_clock.h"

#include "engine/core/world.h"
#include "game/ads/register_ads.h"
#include "game/boot/boot_save_types.h"
#include "game/boot/data_directory.h"
#include "game/boot/register_boot.h"
#include "game/economy/register_economy.h"
#include "game/enemies/register_enemies.h"
#include "game/gang_city/register_gang_city.h"
#include "game/menus/register_menus.h"
#include "game/robot_city/register_robot_city.h"
#include "game/shooter/arena/register_arena.h"
#include "game/shooter/register_shooter.h"
#include "game/ui_helpers/register_ui_helpers.h"
#include "packages/register.h"

namespace sc::game {

void RegisterGameTypes(sc::Registry& registry) {
  sc::pkg::RegisterPackageTypes(registry);
  RegisterBootTypes(registry);
  RegisterAdsTypes(registry);
  RegisterBootSaveTypes(registry);
  RegisterMenusTypes(registry);
  RegisterRobotCityTypes(registry);
  RegisterArenaTypes(registry);
  RegisterEnemiesTypes(registry);
  RegisterShooterTypes(registry);
  RegisterEconomyTypes(registry);
  RegisterGangCityTypes(registry);
  RegisterUiHelpersTypes(registry);
}

void InstallGameServices(sc::World& world, const std::string& dataDir) {
  // The unique_ptr hands ownership of the DataDirectory to the world, so the caller has nothing to
  // free.
  world.AddService(std::make_unique<DataDirectory>(dataDir));
  sc::pkg::InstallWallClock(world);
}

}  // namespace sc::game
