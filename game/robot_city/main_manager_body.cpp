// The switch between the robot and its car.
#include "engine/physics/rigid_body.h"
#include "game/ads/ads_manager.h"
#include "game/common/shown.h"
#include "game/menus/main_menu_manager.h"
#include "game/menus/player_selection.h"
#include "game/robot_city/formini.h"
#include "game/robot_city/main_manager.h"
#include "game/robot_city/main_manager_parts.h"
#include "game/robot_city/scene_data.h"

namespace sc::game {

namespace {

// Puts the player in the car or back on foot, with one body shown and driven at a time. Entering
// places the spawned car, then DriveCar hides the robot and starts the car, and SwitchCamerasToCar
// hands over the view; showTpsFromCar undoes this and stands the robot at the car's exit point.
// currentState, 1 in the car and 0 on foot, decides which of these steps run. The car outlives the
// switch back, so the helpers accept a missing car and do nothing.
sc::SceneObject* CarTemplate(const std::vector<sc::Ref<sc::SceneObject>>& templates) {
  return ObjectAt(templates, PlayerSelection::selectedPlayerIndex);
}

void SetBody(sc::SceneObject* car, bool kinematic, float drag) {
  if (!car) return;
  if (auto* body = car->GetComponent<sc::RigidBody>()) {
    body->SetKinematic(kinematic);
    body->SetDrag(drag);
  }
}

void SetEngine(sc::SceneObject* car, bool running) {
  if (!car) return;
  if (auto* controller = car->GetComponent<sc::pkg::CarController>()) {
    if (running) {
      controller->StartEngine();
    } else {
      controller->KillEngine();
    }
  }
}

// The car's Formini retargets the map and the markers only from its enable hook; the car may
// have been shown already, so it is called by hand.
void RetargetMapToCar(sc::SceneObject* car) {
  if (!car) return;
  if (auto* formini = car->GetComponent<Formini>()) formini->OnEnable();
}

}  // namespace

// Gives null without a car, without the component or with the trigger unset, so callers must check
// the result.
sc::SceneObject* MainManager::CarSeatTrigger() const {
  if (!spawnedMainCar) return nullptr;
  auto* seat = spawnedMainCar->GetComponent<VehicleLeavespawnPoint>();
  return seat ? seat->VehicleColliderforAgainSitting.Get() : nullptr;
}

void MainManager::SpawnDisplayCar() {
  const int robot = PlayerSelection::selectedPlayerIndex;
  sc::SceneObject* source = CarTemplate(MainCarsPrefabs);
  // The same index picks the car and its parking spot, so both lists must keep the same robot
  // order: robot 2 takes entry 2 of each.
  sc::SceneObject* spot = ObjectAt(defaultCarsTransform, robot);
  if (!source || !spot) return;
  spawnedDefaultCar = &GetWorld().Instantiate(*source, spot->Position(), spot->Rotation());
  // The parked display car is scenery, not a body of the player's: the map stays on the robot.
  if (auto* map = spawnedDefaultCar->GetComponent<Formini>()) map->IsPlayer = false;
  if (auto* body = spawnedDefaultCar->GetComponent<sc::RigidBody>()) body->SetKinematic(true);
  // Activated last, so a template stored inactive wakes with IsPlayer already cleared and its body
  // kinematic.
  spawnedDefaultCar->SetActive(true);
}

// The one player car is spawned on first use and reused afterwards: later switches only move
// it. Either way it is put 1 m above the target so it drops onto the road instead of starting
// inside it.
void MainManager::PlaceCar(sc::SceneObject& target, bool reuse) {
  const Vec3 drop = target.Position() + Vec3{0, kCarDropHeight, 0};
  if (reuse && spawnedMainCar) {
    spawnedMainCar->SetPositionAndRotation(drop, target.Rotation());
    return;
  }
  // Reached when no car exists yet or the caller refuses reuse; the old car goes first so that two
  // player cars never remain.
  if (spawnedMainCar) GetWorld().Destroy(spawnedMainCar.Get());
  sc::SceneObject* source = CarTemplate(MainCarsPrefabs);
  if (!source) return;
  spawnedMainCar = &GetWorld().Instantiate(*source, drop, target.Rotation());
}

void MainManager::DriveCar() {
  SetShown(tpsPlayer, false);
  SetShown(spawnedMainCar, true);
  // The boarding trigger stays off while driving; showTpsFromCar turns it on again.
  if (sc::SceneObject* seat = CarSeatTrigger()) seat->SetActive(false);
  // Also lifts the kParkedDrag left by the last exit, which would otherwise hold the car back.
  SetBody(spawnedMainCar.Get(), false, kDrivingDrag);
  SetEngine(spawnedMainCar.Get(), true);
  RetargetMapToCar(spawnedMainCar.Get());
}

void MainManager::SwitchCamerasToCar() {
  if (tpsPlayerCam) tpsPlayerCam->SetEnabled(false);
  if (vehicleCam) {
    // The target is set before the camera is enabled, so it does not start on an earlier car.
    vehicleCam->SetTarget(spawnedMainCar ? spawnedMainCar->GetComponent<sc::pkg::CarController>()
                                         : nullptr);
    vehicleCam->SetEnabled(true);
  }
  EnableCarCanvas();
}

void MainManager::TransformToCar(bool otherPosition) {
  sc::SceneObject* target =
      otherPosition ? ObjectAt(PlayerSpawnPositions, MainMenuManager::LevelNum) : tpsPlayer.Get();
  // Already driving: no fade, canvas or camera change. The car moves only for a level spawn point,
  // since the other target is the hidden robot, left where it boarded.
  if (currentState == 1) {
    if (otherPosition && target) PlaceCar(*target, true);
    if (sc::SceneObject* seat = CarSeatTrigger()) seat->SetActive(false);
    SetBody(spawnedMainCar.Get(), false, kDrivingDrag);
    RetargetMapToCar(spawnedMainCar.Get());
    SetEngine(spawnedMainCar.Get(), true);
    SetShown(spawnedMainCar, true);
    return;
  }
  ShowBarOf(coinsText, true);
  SetShown(tpsPlayerCanvas, false);
  fadeIN();
  currentState = 1;
  if (target) PlaceCar(*target, true);
  DriveCar();
  SwitchCamerasToCar();
}

void MainManager::TransformToCarFirstScene(sc::SceneObject* transform, bool adcar) {
  if (spawnedDefaultCar) GetWorld().Destroy(spawnedDefaultCar.Get());
  spawnedDefaultCar = nullptr;
  SetShown(tpsPlayerCanvas, false);
  fadeIN();
  currentState = 1;
  // adcar turns reuse off, so the current car is destroyed and a new one is spawned from the
  // selected robot's template.
  if (transform) PlaceCar(*transform, !adcar);
  DriveCar();
  SwitchCamerasToCar();
}

void MainManager::showTpsFromCar(bool ad_call) {
  if (ad_call) ShowInterstitial();
  // On foot there is nothing to leave, but a requested ad has already been shown by then.
  if (currentState == 0) return;
  fadeIN();
  SetShown(carCanvas, false);
  if (auto* body = spawnedMainCar ? spawnedMainCar->GetComponent<sc::RigidBody>() : nullptr) {
    body->SetDrag(kParkedDrag);
  }
  SetEngine(spawnedMainCar.Get(), false);
  auto* seat = spawnedMainCar ? spawnedMainCar->GetComponent<VehicleLeavespawnPoint>() : nullptr;
  // The robot is moved while still hidden; without an exit point it reappears where it last stood.
  if (seat && seat->VehicleLeavespawnPointOBJ && tpsPlayer) {
    tpsPlayer->SetPositionAndRotation(seat->VehicleLeavespawnPointOBJ->Position(),
                                      seat->VehicleLeavespawnPointOBJ->Rotation());
  }
  if (seat) SetShown(seat->VehicleColliderforAgainSitting, true);
  if (tpsPlayerCam) tpsPlayerCam->Object().SetActive(true);
  // Must come before EnabletpsPlayerCanvas, or it could take the robot's HUD away again.
  DisableCanvases();
  SetShown(tpsPlayer, true);
  if (vehicleCam) vehicleCam->SetEnabled(false);
  if (tpsPlayerCam) tpsPlayerCam->SetEnabled(true);
  EnabletpsPlayerCanvas();
  currentState = 0;
  ShowBarOf(coinsText, false);
}

void MainManager::ResetTransform(sc::SceneObject* objTransform) {
  if (!objTransform) return;
  objTransform->SetPositionAndRotation({}, Quat{});
  objTransform->SetLocalScale({1, 1, 1});
}

}  // namespace sc::game
