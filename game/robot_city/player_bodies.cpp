/*
 * Switches the player between the robot, tpsPlayer, and the car, spawnedMainCar, and keeps
 * currentState in step. On the way to the car, PlaceCar runs first, then DriveCar, then
 * SwitchCamerasToCar; the last two work on spawnedMainCar, so they need it placed already.
 * showTpsFromCar goes the other way: it parks the car, moves the robot to the car's leave point
 * and brings back its camera and canvas. A change of body also starts a fade, which a delayed call
 * hides. Car templates are chosen by PlayerSelection::selectedPlayerIndex, which a pickup reward
 * can change.
 */
#include "game/robot_city/player_bodies.h"

#include "engine/anim/animator.h"
#include "engine/anim/fold_morph.h"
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

// The index is read at each call, so a changed selection shows at the next spawn and leaves a car
// already spawned as it is. Callers test the result for null.
sc::SceneObject* CarTemplate(const std::vector<sc::Ref<sc::SceneObject>>& templates) {
  return ObjectAt(templates, PlayerSelection::selectedPlayerIndex);
}

// Both callers pass false for kinematic, which leaves the car to the physics simulation, and the
// low driving drag, which undoes the parked drag set by showTpsFromCar.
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

// The short fold of one body into the other, a look only: nothing waits for it.
void PlayFold(sc::SceneObject* body) {
  if (!body) return;
  if (auto* fold = body->GetComponent<sc::FoldMorph>()) fold->Play();
}

}  // namespace

sc::PartRef<PlayerBodies> PlayerBodies::Live() {
  MainManager* m = MainManager::instance.Get();
  return m ? sc::PartRef<PlayerBodies>(m, &m->bodies) : nullptr;
}

void PlayerBodies::Describe(sc::TypeBuilder<PlayerBodies>& t) {
  t.Group("Bodies and cameras");
  SC_FIELD(t, MainCarsPrefabs);
  SC_FIELD(t, defaultCarsTransform);
  SC_FIELD(t, tpsPlayer);
  SC_FIELD(t, tpsPlayerCam);
  SC_FIELD(t, vehicleCam);
  SC_FIELD(t, carCameraRef);
  SC_FIELD(t, miniMap);
  SC_FIELD(t, hudNavigationSystem);
  SC_FIELD(t, carCanvas);
  SC_FIELD(t, tpsPlayerCanvas);
  SC_FIELD(t, tpsPlayerControls);
  SC_FIELD(t, fadePanel);
  SC_FIELD(t, spawnedMainCar);
  SC_FIELD(t, spawnedDefaultCar);
  SC_FIELD(t, currentState);
  SC_OP(t, TransformToCar);
  SC_OP(t, showTpsFromCar);
  SC_OP(t, ResetTransform);
  SC_OP(t, EnableCarCanvas);
  SC_OP(t, EnabletpsPlayerCanvas);
  SC_OP(t, DisableCanvases);
  SC_OP(t, fadeIN);
  SC_OP(t, fadeOUT);
  SC_OP(t, fadeImageOff);
}

CityCarController* PlayerBodies::PlayerCar() const {
  return spawnedMainCar ? spawnedMainCar->GetComponent<CityCarController>() : nullptr;
}

// The trigger through which the robot can get back into the car. It is off while the car is
// driven, and showTpsFromCar turns it on again. Null without a car or without the component that
// names it.
sc::SceneObject* PlayerBodies::CarSeatTrigger() const {
  if (!spawnedMainCar) return nullptr;
  auto* seat = spawnedMainCar->GetComponent<VehicleLeavespawnPoint>();
  return seat ? seat->VehicleColliderforAgainSitting.Get() : nullptr;
}

void PlayerBodies::SpawnDisplayCar() {
  // One index picks both the template and the parking spot, so the two lists must be in the same
  // order. If either entry is missing, no display car is spawned.
  const int robot = PlayerSelection::selectedPlayerIndex;
  sc::SceneObject* source = CarTemplate(MainCarsPrefabs);
  sc::SceneObject* spot = ObjectAt(defaultCarsTransform, robot);
  if (!source || !spot) return;
  spawnedDefaultCar = &m_.GetWorld().Instantiate(*source, spot->Position(), spot->Rotation());
  // The parked display car is scenery, not a body of the player's: the map stays on the robot.
  if (auto* map = spawnedDefaultCar->GetComponent<Formini>()) map->IsPlayer = false;
  // Kinematic, so gravity and collisions do not move the parked car.
  if (auto* body = spawnedDefaultCar->GetComponent<sc::RigidBody>()) body->SetKinematic(true);
  spawnedDefaultCar->SetActive(true);
}

// The one player car is spawned on first use and reused afterwards: later switches only move
// it. Either way it is put 1 m above the target so it drops onto the road instead of starting
// inside it.
void PlayerBodies::PlaceCar(sc::SceneObject& target, bool reuse) {
  const Vec3 drop = target.Position() + Vec3{0, kCarDropHeight, 0};
  if (reuse && spawnedMainCar) {
    spawnedMainCar->SetPositionAndRotation(drop, target.Rotation());
    return;
  }
  // Reached when reuse is false or when no car exists yet. A city car reward asks for no reuse,
  // because moving the old car would keep the old template.
  if (spawnedMainCar) m_.GetWorld().Destroy(spawnedMainCar.Get());
  sc::SceneObject* source = CarTemplate(MainCarsPrefabs);
  if (!source) return;
  spawnedMainCar = &m_.GetWorld().Instantiate(*source, drop, target.Rotation());
}

// Expects PlaceCar to have run. The car is shown before its fold is played, and the map is
// retargeted last, by hand, because a car that was already visible gets no enable hook from
// SetShown.
void PlayerBodies::DriveCar() {
  SetShown(tpsPlayer, false);
  SetShown(spawnedMainCar, true);
  PlayFold(spawnedMainCar.Get());
  if (sc::SceneObject* seat = CarSeatTrigger()) seat->SetActive(false);
  SetBody(spawnedMainCar.Get(), false, kDrivingDrag);
  SetEngine(spawnedMainCar.Get(), true);
  RetargetMapToCar(spawnedMainCar.Get());
}

void PlayerBodies::SwitchCamerasToCar() {
  if (tpsPlayerCam) tpsPlayerCam->SetEnabled(false);
  if (vehicleCam) {
    // The target is set before the camera is enabled, so the camera does not start on an earlier
    // car. Without a car or a controller the target is null.
    vehicleCam->SetTarget(spawnedMainCar ? spawnedMainCar->GetComponent<sc::pkg::CarController>()
                                         : nullptr);
    vehicleCam->SetEnabled(true);
  }
  EnableCarCanvas();
}

void PlayerBodies::TransformToCar(bool otherPosition) {
  // The car goes either to the spawn position of the current level or to where the robot stands
  // now.
  sc::SceneObject* target = otherPosition
                                ? ObjectAt(m_.PlayerSpawnPositions, MainMenuManager::LevelNum)
                                : tpsPlayer.Get();
  // Already driving: the car is moved only for otherPosition, since the other target is the hidden
  // robot, whose pose may be far behind. The driving setup is applied again, but fade, cameras and
  // canvases are already right and are left alone.
  if (currentState == 1) {
    if (otherPosition && target) PlaceCar(*target, true);
    if (sc::SceneObject* seat = CarSeatTrigger()) seat->SetActive(false);
    SetBody(spawnedMainCar.Get(), false, kDrivingDrag);
    RetargetMapToCar(spawnedMainCar.Get());
    SetEngine(spawnedMainCar.Get(), true);
    SetShown(spawnedMainCar, true);
    return;
  }
  ShowBarOf(m_.coinsText, true);
  SetShown(tpsPlayerCanvas, false);
  fadeIN();
  currentState = 1;
  // The robot's position is read here, before DriveCar hides it.
  if (target) PlaceCar(*target, true);
  DriveCar();
  SwitchCamerasToCar();
}

void PlayerBodies::TransformToCarFirstScene(sc::SceneObject* transform, bool adcar) {
  if (spawnedDefaultCar) m_.GetWorld().Destroy(spawnedDefaultCar.Get());
  spawnedDefaultCar = nullptr;
  SetShown(tpsPlayerCanvas, false);
  fadeIN();
  currentState = 1;
  // adcar is the inverse of reuse: true replaces the car, false moves the existing one. With a
  // null transform the car stays where it is and is driven from there.
  if (transform) PlaceCar(*transform, !adcar);
  DriveCar();
  SwitchCamerasToCar();
}

void PlayerBodies::showTpsFromCar(bool ad_call) {
  if (ad_call) m_.ShowInterstitial();
  if (currentState == 0) return;
  fadeIN();
  SetShown(carCanvas, false);
  if (auto* body = spawnedMainCar ? spawnedMainCar->GetComponent<sc::RigidBody>() : nullptr) {
    // Drag goes from 0.01 to 10, so a car left while moving slows down quickly instead of rolling
    // on.
    body->SetDrag(kParkedDrag);
  }
  SetEngine(spawnedMainCar.Get(), false);
  auto* seat = spawnedMainCar ? spawnedMainCar->GetComponent<VehicleLeavespawnPoint>() : nullptr;
  // Without a leave point the robot reappears at the pose it had when it was hidden.
  if (seat && seat->VehicleLeavespawnPointOBJ && tpsPlayer) {
    tpsPlayer->SetPositionAndRotation(seat->VehicleLeavespawnPointOBJ->Position(),
                                      seat->VehicleLeavespawnPointOBJ->Rotation());
  }
  if (seat) SetShown(seat->VehicleColliderforAgainSitting, true);
  // The camera's object and its component are switched separately: the object here, the component
  // further down, after the car camera is off.
  if (tpsPlayerCam) tpsPlayerCam->Object().SetActive(true);
  DisableCanvases();
  SetShown(tpsPlayer, true);
  PlayFold(tpsPlayer.Get());
  if (vehicleCam) vehicleCam->SetEnabled(false);
  if (tpsPlayerCam) tpsPlayerCam->SetEnabled(true);
  EnabletpsPlayerCanvas();
  currentState = 0;
  ShowBarOf(m_.coinsText, false);
}

void PlayerBodies::ResetTransform(sc::SceneObject* objTransform) {
  if (!objTransform) return;
  objTransform->SetPositionAndRotation({}, Quat{});
  objTransform->SetLocalScale({1, 1, 1});
}

void PlayerBodies::EnableCarCanvas() {
  SetShown(carCanvas, true);
  SetShown(tpsPlayerCanvas, false);
}

void PlayerBodies::EnabletpsPlayerCanvas() {
  SetShown(carCanvas, false);
  SetShown(tpsPlayerCanvas, true);
  if (!tpsPlayerCanvas || tpsPlayerCanvas->ChildCount() == 0) return;
  sc::SceneObject* first = tpsPlayerCanvas->Child(0);
  // Also activates the first child of the canvas's first child, which may have been switched off
  // on its own; showing the canvas would not bring it back.
  if (first->ChildCount() > 0) first->Child(0)->SetActive(true);
}

void PlayerBodies::DisableCanvases() {
  SetShown(carCanvas, false);
  SetShown(tpsPlayerCanvas, false);
}

// Shows the panel, raises the named animator flag and hides the panel after kFadeHold, 2 scaled
// seconds. Without an animator the panel still appears and goes away; without a panel nothing is
// scheduled.
void PlayerBodies::Fade(const char* flag) {
  if (!fadePanel) return;
  fadePanel->SetActive(true);
  if (auto* animator = fadePanel->GetComponent<sc::Animator>()) animator->SetBool(flag, true);
  // The call goes through MainManager by name, so this string must match the fadeImageOff
  // operation listed in Describe.
  m_.Invoke("fadeImageOff", kFadeHold);
}

void PlayerBodies::fadeIN() { Fade("fadeIN"); }

void PlayerBodies::fadeOUT() { Fade("fadeOUT"); }

void PlayerBodies::fadeImageOff() { SetShown(fadePanel, false); }

}  // namespace sc::game
