#include "packages/register.h"

#include "engine/core/type_info.h"
#include "packages/car_physics/register_car_physics.h"
#include "packages/chase_car/register_chase_car.h"
#include "packages/character_controller/register_character_controller.h"
#include "packages/daily_rewards/register_daily_rewards.h"
#include "packages/hud_navigation/hud_navigation.h"
#include "packages/minimap/minimap.h"
#include "packages/weapon_launcher/weapon_controller.h"

namespace sc::pkg {

void RegisterPackageTypes(Registry& registry) {
  RegisterCharacterController(registry);
  RegisterCarPhysics(registry);
  RegisterMinimap(registry);
  RegisterHudNavigation(registry);
  RegisterDailyRewardsTypes(registry);
  RegisterWeaponLauncher(registry);
  RegisterChaseCarTypes(registry);
}

}  // namespace sc::pkg
