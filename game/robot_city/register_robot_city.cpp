#include "game/robot_city/register_robot_city.h"

#include "engine/core/type_info.h"
#include "game/menus/player_car_specs_handler.h"
#include "game/robot_city/formini.h"
#include "game/robot_city/gps_handler.h"
#include "game/robot_city/main_manager.h"
#include "game/robot_city/main_manager_parts.h"
#include "game/robot_city/map_line.h"

namespace game {

void RegisterRobotCityTypes(sc::Registry& registry) {
  using namespace sc::game;
  registry.Add<Formini>();
  registry.Add<GpsHandler>();
  registry.Add<Mapline>();
  registry.Add<activePlayer>();
  registry.Add<PlayerCarSpecsHandler>();
  registry.Add<MainManager>();
  registry.Add<VehicleLeavespawnPoint>();
  registry.Add<CarLevelCompleteHold>();
  registry.Add<sendcallforfadein>();
  registry.Add<TimeOn>();
}

}  // namespace game
