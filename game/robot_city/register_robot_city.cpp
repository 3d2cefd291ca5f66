/*
 * Adds the robot city's component types to the registry it is given, one call per type, and then
 * passes the same registry to RegisterRobotPowersTypes for the powers. It keeps no state of its
 * own. Besides the map, route and speedometer types, the list covers the manager, vehicles,
 * pickups, missions, enemies, traffic and abilities.
 */
#include "game/robot_city/register_robot_city.h"

#include "engine/core/type_info.h"
#include "game/robot_city/abilities/controller_reference.h"
#include "game/robot_city/abilities/demo_wheels.h"
#include "game/robot_city/abilities/fly_ring_handler.h"
#include "game/robot_city/abilities/grappling_hook.h"
#include "game/robot_city/abilities/grappling_rope.h"
#include "game/robot_city/abilities/jet_boarding.h"
#include "game/robot_city/abilities/jet_custom_control.h"
#include "game/robot_city/abilities/jet_exhaust.h"
#include "game/robot_city/abilities/register_powers.h"
#include "game/robot_city/abilities/skate_boarder.h"
#include "game/robot_city/abilities/trigger_enabler.h"
#include "game/robot_city/city_car_controller.h"
#include "game/robot_city/city_car_wheel.h"
#include "game/robot_city/city_street_grid.h"
#include "game/robot_city/completion_reward.h"
#include "game/robot_city/enemy_car.h"
#include "game/robot_city/formini.h"
#include "game/robot_city/game_over_script.h"
#include "game/robot_city/get_mission_script.h"
#include "game/robot_city/gps_handler.h"
#include "game/robot_city/gps_target.h"
#include "game/robot_city/laser_script.h"
#include "game/robot_city/level_failed_car_race_ai.h"
#include "game/robot_city/level_manager.h"
#include "game/robot_city/main_manager.h"
#include "game/robot_city/main_manager_parts.h"
#include "game/robot_city/map_line.h"
#include "game/robot_city/mission_panels.h"
#include "game/robot_city/nitro_custom.h"
#include "game/robot_city/pickup_handler.h"
#include "game/robot_city/pickup_type.h"
#include "game/robot_city/player_car_specs_handler.h"
#include "game/robot_city/player_distance.h"
#include "game/robot_city/player_particle_collision.h"
#include "game/robot_city/timers.h"
#include "game/robot_city/traffic_car_driver.h"

namespace sc::game {

// Component types of the car, camera and minimap packages in sc::pkg are used by these classes but
// are not added here.
void RegisterRobotCityTypes(sc::Registry& registry) {
  registry.Add<Formini>();
  registry.Add<GpsHandler>();
  registry.Add<GpsTarget>();
  registry.Add<Mapline>();
  registry.Add<activePlayer>();
  registry.Add<PlayerCarSpecsHandler>();
  // PickupOffer and PlayerBodies have no line of their own: they are parts held as members of
  // MainManager, not components.
  registry.Add<MainManager>();
  registry.Add<CompletionReward>();
  // PlayerBodies looks this component up on the spawned car to find the robot's leave point and
  // the trigger for getting back in.
  registry.Add<VehicleLeavespawnPoint>();
  registry.Add<CityCarController>();
  registry.Add<CityCarWheel>();
  registry.Add<NitroCustom>();
  registry.Add<PowersHandler>();
  // Its category field is an enum whose names are listed in SC_ENUM_NAMES in the order of the
  // values, so a new category needs its name at the matching place.
  registry.Add<PickupType>();
  registry.Add<PickupHandler>();
  registry.Add<CallForPickup>();
  registry.Add<LevelManager>();
  registry.Add<Timers>();
  registry.Add<Playerdistance>();
  registry.Add<GetMissionScript>();
  registry.Add<gameOverScript>();
  registry.Add<missionpanelscript>();
  registry.Add<VictoryScreenHandler>();
  registry.Add<CompletePanel>();
  registry.Add<LevelCompleteBtnManager>();
  registry.Add<TriggerPresident>();
  registry.Add<TriggerToPlayLevel>();
  registry.Add<sendcallforfadein>();
  registry.Add<TimeOn>();
  registry.Add<EnemyCar>();
  registry.Add<LaserScript>();
  // Its Describe lists no fields, because the damage per particle is a compile-time constant.
  registry.Add<PlayerParticleCollision>();
  registry.Add<levelFailedCarRaceAI>();
  registry.Add<CityStreetGrid>();
  registry.Add<TrafficCarDriver>();
  registry.Add<JetCustomControl>();
  registry.Add<JetBoarding>();
  registry.Add<JetExhaust>();
  registry.Add<FlyRingHandler>();
  registry.Add<FlyRingManager>();
  registry.Add<DemoWHEELS>();
  registry.Add<SkateBoarder>();
  registry.Add<TriggerEnabler>();
  registry.Add<ControllerReference>();
  registry.Add<GrapplingHook>();
  registry.Add<GrapplingRope>();
  // The powers keep their own list, so a new power type belongs there and not above.
  RegisterRobotPowersTypes(registry);
}

}  // namespace sc::game
