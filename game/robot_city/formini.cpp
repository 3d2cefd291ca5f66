#include "game/robot_city/formini.h"

#include "game/robot_city/gps_handler.h"
#include "game/robot_city/player_bodies.h"
#include "packages/car_physics/car_scene_manager.h"
#include "packages/hud_navigation/hud_navigation.h"
#include "packages/minimap/minimap.h"

namespace sc::game {

void Formini::OnEnable() { Invoke("RetargetToThisBody", kRetargetDelay); }

// The minimap and the HUD markers are the scene manager's: without one in the scene they
// stay where they are. "Already follows a body" counts a body since destroyed: a car that
// replaced the one the map was on takes the map over.
void Formini::RetargetToThisBody() {
  if (!IsPlayer || !Object().ActiveInHierarchy()) return;
  SceneObject* body = &Object();
  if (GpsHandler* gps = GpsHandler::instance.Get(); gps && gps->HasHadStart()) gps->SetFrom(body);
  if (const PlayerBodies* manager = PlayerBodies::Live()) {
    sc::pkg::HudNavigationSystem* hud = manager->hudNavigationSystem.Get();
    if (hud && hud->HasHadPlayer()) hud->SetPlayerController(body);
    sc::pkg::Minimap* minimap = manager->miniMap.Get();
    if (minimap && minimap->HasHadTarget()) minimap->SetTarget(body);
  }
  const World& world = GetWorld();
  auto* car = GetComponent<sc::pkg::CarController>();
  if (!car) return;
  if (auto* cars = world.FindFirstOfType<sc::pkg::CarSceneManager>(true)) {
    cars->SetActivePlayerVehicle(car);
  }
}

}  // namespace sc::game
