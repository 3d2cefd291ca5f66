#include "game/robot_city/formini.h"

#include "game/robot_city/gps_handler.h"
#include "packages/car_physics/car_scene_manager.h"
#include "packages/hud_navigation/hud_navigation.h"
#include "packages/minimap/minimap.h"

namespace sc::game {

void Formini::OnEnable() { Invoke("RetargetToThisBody", kRetargetDelay); }

// The minimap and the HUD system are found when a switch happens, not per frame: bodies are
// spawned at run time, after the scene's own objects woke up.
void Formini::RetargetToThisBody() {
  if (!IsPlayer || !Object().ActiveInHierarchy()) return;
  SceneObject* body = &Object();
  if (GpsHandler* gps = GpsHandler::instance.Get(); gps && gps->From) gps->From = body;
  const World& world = GetWorld();
  auto* hud = world.FindFirstOfType<sc::pkg::HudNavigationSystem>(true);
  if (hud && hud->PlayerController()) hud->SetPlayerController(body);
  auto* minimap = world.FindFirstOfType<sc::pkg::Minimap>(true);
  if (minimap && minimap->Target()) minimap->SetTarget(body);
  auto* car = GetComponent<sc::pkg::CarController>();
  if (!car) return;
  if (auto* cars = world.FindFirstOfType<sc::pkg::CarSceneManager>(true)) {
    cars->SetActivePlayerVehicle(car);
  }
}

}  // namespace sc::game
