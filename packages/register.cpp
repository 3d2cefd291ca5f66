/*
 * Gathers the packages' registration functions behind one call, so that a caller needs one header
 * and one registry. RegisterPackageTypes hands the same registry to each package's function in
 * turn and keeps no state of its own between calls.
 */
#include "packages/register.h"

#include "engine/core/type_info.h"
#include "packages/bike/bike_control.h"
#include "packages/car_physics/register_car_physics.h"
#include "packages/character_controller/register_character_controller.h"
#include "packages/chase_car/register_chase_car.h"
#include "packages/daily_rewards/register_daily_rewards.h"
#include "packages/floating_text/floating_text.h"
#include "packages/helicopter/helicopter_controller.h"
#include "packages/hud_navigation/hud_navigation.h"
#include "packages/minimap/minimap.h"
#include "packages/picker_wheel/picker_wheel.h"
#include "packages/tank/tank_controller.h"
#include "packages/traffic/traffic_vehicle.h"
#include "packages/waypoint_mover/waypoint_mover.h"
#include "packages/weapon_launcher/weapon_controller.h"

namespace sc::pkg {

// A new package needs both its header included above and its call added here; with the include
// alone, this function leaves its types out of the registry.
void RegisterPackageTypes(Registry& registry) {
  RegisterCharacterController(registry);
  RegisterCarPhysics(registry);
  RegisterMinimap(registry);
  RegisterHudNavigation(registry);
  RegisterDailyRewardsTypes(registry);
  RegisterWeaponLauncher(registry);
  RegisterChaseCarTypes(registry);
  RegisterHelicopter(registry);
  RegisterTank(registry);
  RegisterBike(registry);
  RegisterTraffic(registry);
  RegisterPickerWheel(registry);
  RegisterWaypointMover(registry);
  RegisterFloatingText(registry);
}

}  // namespace sc::pkg
