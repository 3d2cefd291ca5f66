/*
 * Adds the gang city's component classes to the registry it is given. The enter zones and
 * `disableOtherSameCar` have no header of their own and come in through tank_enter_exit.h, so a
 * class added there needs its own line here too.
 */
#include "game/gang_city/register_gang_city.h"

#include "engine/core/type_info.h"
#include "game/gang_city/controlles_switcher.h"
#include "game/gang_city/fade_flash.h"
#include "game/gang_city/game_manager.h"
#include "game/gang_city/game_play_missions.h"
#include "game/gang_city/level_stats.h"
#include "game/gang_city/select_vehicle.h"
#include "game/gang_city/tank_enter_exit.h"

namespace sc::game {

void RegisterGangCityTypes(sc::Registry& registry) {
  registry.Add<GameManager>();
  registry.Add<LevelStats>();
  registry.Add<GamePlayMissions>();
  registry.Add<ControllesSwitcher>();
  registry.Add<TankEnterExit>();
  registry.Add<OnCollision>();
  registry.Add<TriggerPlayer>();
  registry.Add<HeliEnterZone>();
  registry.Add<disableOtherSameCar>();
  registry.Add<SelectVehicle>();
  registry.Add<FadeFlash>();
}

}  // namespace sc::game
