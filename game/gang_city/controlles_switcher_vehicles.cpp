// The enter and exit of each vehicle kind.
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/common/shown.h"
#include "game/gang_city/controlles_switcher.h"
#include "game/gang_city/game_play_missions.h"
#include "game/gang_city/tank_enter_exit.h"
#include "packages/bike/bike_control.h"
#include "packages/car_physics/car_camera.h"
#include "packages/car_physics/car_controller.h"
#include "packages/helicopter/helicopter_controller.h"
#include "packages/tank/tank_controller.h"

namespace sc::game {

namespace {

// Accepts an unset reference, so a missing object and a missing component both come back as null
// and callers need a single test.
template <class T>
T* On(const sc::Ref<sc::SceneObject>& object) {
  return object ? object->GetComponent<T>() : nullptr;
}

// A null body changes only the driving flag and leaves missions->Player at the last vehicle. The
// exits rely on this when they pass nullptr and false.
void SetDriving(sc::SceneObject* body, bool driving) {
  GamePlayMissions* missions = GamePlayMissions::instance.Get();
  if (!missions) return;
  if (body) missions->Player = body;
  missions->IsDriving = driving;
}

// Used by the tank, car and bike exits. While a mission runs the group is left as it is.
void ShowOnFootGroupUnlessMission() {
  GamePlayMissions* missions = GamePlayMissions::instance.Get();
  if (missions && !missions->Mission) SetShown(missions->TPSPlayerTriggers, true);
}

// The vehicle's in-mission indicator is its first child.
void ShowIndicator(sc::SceneObject& body) {
  if (body.ChildCount() > 0) body.Child(0)->SetActive(true);
}

}  // namespace

// Seats the figure before the vehicle is switched on, so the on-foot controls and camera are
// already hidden when the helicopter's own appear. With no helicopter in the slot nothing is
// touched.
void ControllesSwitcher::EnterHeli() {
  sc::SceneObject* heli = VehicleIn(kHeli);
  if (!heli) return;
  // VehicleIn returns an object only when the slot exists, so this dereference cannot meet null.
  // The other entries depend on the same check.
  Controllers& slot = *SlotAt(kHeli);
  Seat();
  if (auto* controller = heli->GetComponent<sc::pkg::HelicopterController>()) {
    controller->SetEnabled(true);
    if (controller->rotorSound) controller->rotorSound->Play();
  }
  SetShown(slot.Camera, true);
  if (auto* cam = On<sc::pkg::HelicopterCamera>(slot.Camera)) cam->SetTarget(heli);
  SetShown(slot.UIControles, true);
  Fade();
  SetDriving(heli, true);
}

void ControllesSwitcher::ExitHeli() {
  Controllers* slot = SlotAt(kHeli);
  sc::SceneObject* heli = VehicleIn(kHeli);
  // Both lookups come before any change, so an exit without a vehicle leaves the figure and the
  // controls untouched.
  if (!slot || !heli) return;
  Leave();
  if (auto* controller = heli->GetComponent<sc::pkg::HelicopterController>()) {
    controller->SetEnabled(false);
    if (controller->rotorSound) controller->rotorSound->Stop();
    // Disabling the controller does not reset this value, so it is cleared here to keep the force
    // of the last flight out of the next one.
    controller->EngineForce = 0;
  }
  if (auto* cam = On<sc::pkg::HelicopterCamera>(slot->Camera)) cam->target = nullptr;
  SetShown(slot->Camera, false);
  SetShown(slot->UIControles, false);
  // Has to follow Leave, which detaches him from the seat and makes him active again.
  StandAtExit();
  Fade();
  SetDriving(nullptr, false);
}

void ControllesSwitcher::EnterTank() {
  sc::SceneObject* body = VehicleIn(kTank);
  if (!body) return;
  Controllers& slot = *SlotAt(kTank);
  Seat();
  auto* tank = body->GetComponent<sc::pkg::TankController>();
  auto* cam = On<sc::pkg::TankCamera>(slot.Camera);
  SetShown(slot.Camera, true);
  // The tank may be null here if the body has no TankController; the camera is still given that
  // value, so it does not keep an earlier tank.
  if (cam) cam->SetTank(tank);
  // The gun controller is searched for in the children too, as it need not sit on the tank's root
  // object. It receives the slot's camera, or null when the slot has none.
  if (auto* gun = body->GetComponentInChildren<sc::pkg::TankGunController>()) {
    gun->tankCamera = cam;
    gun->canControl = true;
  }
  if (tank) {
    tank->StartEngine();
    tank->canControl = true;
  }
  SetShown(slot.UIControles, true);
  Fade();
  SetDriving(body, true);
  if (GamePlayMissions* missions = GamePlayMissions::instance.Get()) {
    SetShown(missions->TPSPlayerTriggers, false);
  }
}

void ControllesSwitcher::ExitTank() {
  Controllers* slot = SlotAt(kTank);
  sc::SceneObject* body = VehicleIn(kTank);
  if (!slot || !body) return;
  Leave();
  SetShown(slot->Camera, false);
  // Stopping the engine and withdrawing control are separate steps, and the gun has a control flag
  // of its own that must be cleared as well.
  if (auto* tank = body->GetComponent<sc::pkg::TankController>()) {
    tank->KillEngine();
    tank->canControl = false;
  }
  if (auto* gun = body->GetComponentInChildren<sc::pkg::TankGunController>()) {
    gun->canControl = false;
  }
  SetShown(slot->UIControles, false);
  StandAtExit();
  Fade();
  SetDriving(nullptr, false);
  ShowOnFootGroupUnlessMission();
}

// Enters the car already in the slot unless AICar or IsTPSPlayer asks for a fresh copy first. Each
// flag is cleared once used, so entering the same car again does not spawn another. After that all
// cases share one path: seat, camera, trigger groups, engine, touch controls.
void ControllesSwitcher::CarEnter() {
  GamePlayMissions* missions = GamePlayMissions::instance.Get();
  if (AICar) {
    // The traffic vehicle is deactivated before the copy appears, so the street car stops acting
    // as traffic when its replacement is spawned.
    if (AiVehicle) AiVehicle->Deactivate();
    SpawnCopy();
    AICar = false;
    // Records the copy as the director's current vehicle while handing back the present driving
    // flag unchanged. The flag turns true only at the end of the entry.
    if (a) SetDriving(a.Get(), missions && missions->IsDriving);
    Invoke("Setcar", 1);
  }
  if (IsTPSPlayer) {
    SpawnCopy();
    IsTPSPlayer = false;
    if (a) SetDriving(a.Get(), missions && missions->IsDriving);
    Invoke("Setcar", 1);
  }
  // Must be read after the spawning above, because SpawnCopy replaces the slot's vehicle.
  sc::SceneObject* car = VehicleIn(kCar);
  if (!car) return;
  Controllers& slot = *SlotAt(kCar);
  Seat();
  auto* controller = car->GetComponent<sc::pkg::CarController>();
  const TankEnterExit* kind = car->GetComponent<TankEnterExit>();
  if (auto* cam = On<sc::pkg::CarCamera>(slot.Camera)) {
    // Camera distance and height belong to the vehicle. A car without a TankEnterExit is viewed
    // with whatever values the camera already has.
    if (kind) {
      cam->distance = kind->camDistance;
      cam->height = kind->camHeight;
    }
    cam->SetTarget(controller);
  }
  ShowCarGroups(kind, missions);
  SetShown(slot.Camera, true);
  if (controller) {
    controller->StartEngine();
    controller->SetCanControl(true);
    // Control alone is not enough if the component itself is switched off, as it may be on a
    // parked car.
    if (!controller->IsEnabled()) controller->SetEnabled(true);
  }
  SetShown(slot.UIControles, true);
  Fade();
  if (missions && missions->Mission) {
    SetShown(missions->Traffic, false);
    sc::Log::Info(std::string("Mission") + (missions->Mission ? "True" : "False"));
    if (missions->Player) ShowIndicator(*missions->Player);
    sc::Log::Info("phone btn here");
  }
  PointNavigationAt(car);
  SetDriving(car, true);
}

// Hands the copied car to the street's car destroyer once that service is in the scene; until
// then the copy simply stays where it was left.
void ControllesSwitcher::Setcar() {}

void ControllesSwitcher::ExitCar() {
  Controllers* slot = SlotAt(kCar);
  sc::SceneObject* car = VehicleIn(kCar);
  if (!slot || !car) return;
  // Remembered before the exit goes on, so the car just left can still be found if the slot later
  // receives another.
  PrevCar = car;
  Leave();
  StandAtExit();
  SetShown(slot->Camera, false);
  if (auto* controller = car->GetComponent<sc::pkg::CarController>()) {
    controller->KillEngine();
    controller->SetCanControl(false);
  }
  SetShown(slot->UIControles, false);
  Fade();
  GamePlayMissions* missions = GamePlayMissions::instance.Get();
  HideVehicleGroups(missions);
  const TankEnterExit* kind = car->GetComponent<TankEnterExit>();
  // Traffic returns after a mission drive unless the car was a police car. A car without a
  // TankEnterExit counts as an ordinary one. Outside a mission there is nothing to bring back,
  // since CarEnter hides traffic only during one.
  if (missions && missions->Mission && !(kind && kind->IsPolice)) {
    SetShown(missions->Traffic, true);
  }
  // Comes after HideVehicleGroups, so on foot outside a mission the on-foot group is shown and the
  // vehicle groups are not.
  ShowOnFootGroupUnlessMission();
  SetDriving(nullptr, false);
}

void ControllesSwitcher::EnterBike() {
  sc::SceneObject* body = VehicleIn(kBike);
  if (!body) return;
  Controllers& slot = *SlotAt(kBike);
  Seat();
  if (body->ChildCount() > 1) body->Child(1)->SetActive(false);
  auto* bike = body->GetComponent<sc::pkg::BikeControl>();
  SetShown(slot.Camera, true);
  if (auto* cam = On<sc::pkg::BikeCamera>(slot.Camera)) cam->SetTarget(bike);
  if (bike) {
    bike->SetActiveControl(true);
    SetShown(bike->rider, true);
  }
  SetShown(slot.UIControles, true);
  // Sets the bike as the current vehicle but keeps the driving flag as it was; the call with a
  // null body near the end sets the flag and leaves the bike recorded.
  SetDriving(body, GamePlayMissions::instance && GamePlayMissions::instance->IsDriving);
  Fade();
  GamePlayMissions* missions = GamePlayMissions::instance.Get();
  // The bike's own group appears only outside a mission, whereas the other groups are hidden
  // further down in either case.
  if (missions && !missions->Mission) SetShown(missions->BikeMissionTriggers, true);
  if (bike && !bike->IsEnabled()) bike->SetEnabled(true);
  if (missions && missions->Mission) {
    SetShown(missions->Traffic, false);
    ShowIndicator(*body);
  }
  if (missions) {
    SetShown(missions->CarMissionTriggers, false);
    SetShown(missions->AmbulanceTriggers, false);
    SetShown(missions->FireTruckTriggers, false);
    SetShown(missions->PoliceTriggers, false);
    SetShown(missions->TPSPlayerTriggers, false);
  }
  SetDriving(nullptr, true);
  // The camera's rider reference is filled a second later by FindBiker, not during the entry
  // itself.
  Invoke("FindBiker", 1);
}

// Looks everything up again instead of relying on the entry, because the slot may have changed
// during the delay. If the bike, the slot or the camera is gone, nothing is assigned.
void ControllesSwitcher::FindBiker() {
  sc::SceneObject* body = VehicleIn(kBike);
  Controllers* slot = SlotAt(kBike);
  if (!body || !slot) return;
  auto* bike = body->GetComponent<sc::pkg::BikeControl>();
  if (auto* cam = On<sc::pkg::BikeCamera>(slot->Camera); cam && bike) cam->rider = bike->rider;
}

void ControllesSwitcher::ExitBike() {
  Controllers* slot = SlotAt(kBike);
  sc::SceneObject* body = VehicleIn(kBike);
  if (!slot || !body) return;
  Leave();
  SetShown(slot->Camera, false);
  if (auto* bike = body->GetComponent<sc::pkg::BikeControl>()) {
    bike->SetActiveControl(false);
    for (sc::AudioSource* sound :
         {bike->idleSound.Get(), bike->lowSound.Get(), bike->highSound.Get()}) {
      // The three engine sounds are silenced through their volume; the sources are not stopped
      // here. Any of them may be unset.
      if (sound) sound->volume = 0;
    }
    // The rider shown on the bike is a separate object from the walking figure, so it is hidden
    // here while Leave brings the figure back.
    SetShown(bike->rider, false);
  }
  SetShown(slot->UIControles, false);
  StandAtExit();
  Fade();
  HideVehicleGroups(GamePlayMissions::instance.Get());
  ShowOnFootGroupUnlessMission();
  SetDriving(nullptr, false);
}

}  // namespace sc::game
