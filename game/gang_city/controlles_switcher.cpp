/*
 * Holds the steps the vehicle entries and exits are built from: slot lookup, spawning a car,
 * seating and releasing the figure, the fade and the trigger groups. SpawnCopy stores the new car
 * in its slot and takes over its seat and exit markers; Seat and StandAtExit read those markers
 * later. Most references are optional, and a step whose reference is unset is skipped.
 */
#include "game/gang_city/controlles_switcher.h"

#include <utility>

#include "engine/core/world.h"
#include "game/common/shown.h"
#include "game/gang_city/game_play_missions.h"
#include "game/gang_city/tank_enter_exit.h"
#include "packages/hud_navigation/hud_navigation.h"

namespace sc::game {

void ControllesSwitcher::Start() {
  instance = this;
  GamePlayMissions* missions = GamePlayMissions::instance.Get();
  // Only fills a gap: a figure already set on the mission director is kept.
  if (missions && !missions->TPSPlayer && playerPos) missions->TPSPlayer = playerPos;
}

void ControllesSwitcher::OnDestroy() {
  // If another switcher has since taken over the static reference, that one must stay registered.
  if (instance.Get() == this) instance = nullptr;
}

// The pointer leads into the controlles vector, so it must not be kept across a change to the
// vector's size.
Controllers* ControllesSwitcher::SlotAt(int index) {
  if (index < 0 || index >= static_cast<int>(controlles.size())) return nullptr;
  return &controlles[static_cast<size_t>(index)];
}

void ControllesSwitcher::ShowEnterButton(int slot, bool shown) {
  if (Controllers* c = SlotAt(slot)) SetShown(c->EnterButton, shown);
}

sc::SceneObject* ControllesSwitcher::VehicleIn(int slot) {
  Controllers* c = SlotAt(slot);
  return c ? c->CurrentObjectController.Get() : nullptr;
}

void ControllesSwitcher::SpawnCopy() {
  // With either reference missing nothing is spawned, and the car slot keeps the vehicle it had.
  if (!vehicle || !vehiclePos) return;
  sc::Vec3 at = vehiclePos->Position();
  at.y = kSpawnHeight;
  sc::SceneObject& copy = GetWorld().Instantiate(*vehicle, at, vehiclePos->Rotation());
  // Makes sure the copy is active even when the object it was made from is not.
  copy.SetActive(true);
  a = &copy;
  // The markers are taken from the copy, not from the source vehicle, so the figure is attached to
  // the car he will drive. A copy without this component leaves the earlier markers in place.
  if (TankEnterExit* kind = copy.GetComponent<TankEnterExit>()) {
    playerEnterPos = kind->ForPlayerEnterTransform;
    playerExitPos = kind->ForPlayerExitTransform;
  }
  // CarEnter looks the car up through this slot right after spawning, which is how it finds the
  // copy.
  if (Controllers* c = SlotAt(kCar)) c->CurrentObjectController = &copy;
}

// The figure is placed at the enter marker and parented to it so that he travels with the vehicle,
// then hidden. Without a marker he is hidden where he stands.
void ControllesSwitcher::Seat() {
  if (!playerPos) return;
  if (playerEnterPos) {
    playerPos->SetPositionAndRotation(playerEnterPos->Position(), playerEnterPos->Rotation());
    playerPos->SetParent(playerEnterPos.Get(), true);
  }
  playerPos->SetActive(false);
  SetShown(playerControls, false);
  SetShown(playerCam, false);
}

// Undoes the parenting and hiding done by Seat but does not choose where he stands. The exits call
// StandAtExit afterwards, once he is detached from the vehicle.
void ControllesSwitcher::Leave() {
  if (playerPos) {
    playerPos->SetParent(nullptr, true);
    playerPos->SetActive(true);
  }
  SetShown(playerControls, true);
  SetShown(playerCam, true);
}

// Upright, facing the way the vehicle faces: the seat may have leant with the vehicle.
void ControllesSwitcher::StandAtExit() {
  if (!playerPos || !playerExitPos) return;
  float yaw = playerExitPos->EulerAngles().y;
  playerPos->SetPositionAndRotation(playerExitPos->Position(), sc::Quat::Euler(0, yaw, 0));
}

void ControllesSwitcher::Fade() {
  if (!FadingImage) return;
  // Shown afresh even when the last flash is still up, so it plays from the start.
  FadingImage->SetActive(false);
  FadingImage->SetActive(true);
}

void ControllesSwitcher::PointNavigationAt(sc::SceneObject* body) {
  if (auto* hud = GetWorld().FindFirstOfType<sc::pkg::HudNavigationSystem>()) {
    hud->SetPlayerController(body);
  }
}

// Leaves the on-foot group alone; ExitCar and ExitBike handle it next through
// ShowOnFootGroupUnlessMission.
void ControllesSwitcher::HideVehicleGroups(GamePlayMissions* missions) {
  if (!missions) return;
  SetShown(missions->BikeMissionTriggers, false);
  SetShown(missions->AmbulanceTriggers, false);
  SetShown(missions->FireTruckTriggers, false);
  SetShown(missions->PoliceTriggers, false);
  SetShown(missions->CarMissionTriggers, false);
}

// Only the trigger group of the vehicle's own kind stays, and during a mission not even that.
void ControllesSwitcher::ShowCarGroups(const TankEnterExit* kind, GamePlayMissions* missions) {
  if (!missions) return;
  if (kind) {
    sc::Ref<sc::SceneObject>* groups[] = {
        &missions->CarMissionTriggers, &missions->BikeMissionTriggers, &missions->AmbulanceTriggers,
        &missions->FireTruckTriggers, &missions->PoliceTriggers};
    // The bike group, groups[1], has no row of its own, so any flagged car hides it. An ambulance
    // outside a mission hides the car, bike, fire truck and police groups and shows groups[2].
    const std::pair<bool, sc::Ref<sc::SceneObject>*> kinds[] = {{kind->isCar, groups[0]},
                                                                {kind->IsAmbulance, groups[2]},
                                                                {kind->IsFireTruck, groups[3]},
                                                                {kind->IsPolice, groups[4]}};
    // Row order matters when several flags are set. With isCar and IsPolice both true, the first
    // row shows the car group, then the police row hides it again and shows its own.
    for (const auto& [flag, own] : kinds) {
      if (!flag) continue;
      for (sc::Ref<sc::SceneObject>* group : groups) {
        if (group != own) SetShown(*group, false);
      }
      if (!missions->Mission) SetShown(*own, true);
    }
  }
  // Applies to a car without a TankEnterExit as well, since the on-foot triggers are not for a
  // driver.
  SetShown(missions->TPSPlayerTriggers, false);
}

}  // namespace sc::game
