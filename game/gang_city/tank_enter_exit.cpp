/*
 * Turns trigger contacts into requests on the shared ControllesSwitcher. While the walking player
 * stands in an enter zone, each stay callback shows the button of the zone's slot and rewrites
 * what that button will act on; leaving hides the button. `TriggerPlayer` is the exception: it
 * fills in the car and enters it at once. Without a switcher the handlers do nothing.
 */
#include "game/gang_city/tank_enter_exit.h"

#include "game/gang_city/controlles_switcher.h"
#include "game/gang_city/game_play_missions.h"

namespace sc::game {

namespace {

// The walking player, while he walks: enter zones answer nobody else.
bool WalkingPlayer(const sc::Collider& other) {
  // With no mission director in the scene the driving test drops out and the tag alone decides.
  GamePlayMissions* missions = GamePlayMissions::instance.Get();
  return other.Object().CompareTag("Player") && !(missions && missions->IsDriving);
}

}  // namespace

// The flags are tried in this order, so a vehicle marked both `isPhysicsCar` and `isBike` takes
// the car slot; `isCar` and the rescue flags have no say here.
int TankEnterExit::KindSlot() const {
  if (isPhysicsCar) return ControllesSwitcher::kCar;
  if (isTank) return ControllesSwitcher::kTank;
  if (isBike) return ControllesSwitcher::kBike;
  return -1;
}

void TankEnterExit::OnTriggerStay(sc::Collider& other) {
  ControllesSwitcher* switcher = ControllesSwitcher::instance.Get();
  int slot = KindSlot();
  if (!switcher || slot < 0 || !WalkingPlayer(other)) return;
  switcher->ShowEnterButton(slot, true);
  switcher->playerEnterPos = ForPlayerEnterTransform;
  switcher->playerExitPos = ForPlayerExitTransform;
  if (Controllers* c = switcher->SlotAt(slot)) c->CurrentObjectController = &Object();
  GamePlayMissions* missions = GamePlayMissions::instance.Get();
  // A tank shows its button too, but leaves the director's `Player` as it was.
  if (missions && (slot == ControllesSwitcher::kCar || slot == ControllesSwitcher::kBike)) {
    missions->Player = &Object();
  }
}

void TankEnterExit::OnTriggerExit(sc::Collider&) {
  if (ControllesSwitcher* switcher = ControllesSwitcher::instance.Get()) {
    switcher->ShowEnterButton(KindSlot(), false);
  }
}

void OnCollision::OnTriggerStay(sc::Collider& other) {
  ControllesSwitcher* switcher = ControllesSwitcher::instance.Get();
  if (!switcher || !WalkingPlayer(other)) return;
  switcher->AICar = true;
  switcher->vehicle = _vehicle;
  switcher->vehiclePos = vehiclePos;
  switcher->ShowEnterButton(ControllesSwitcher::kCar, true);
  // Looked up through the parents, so the zone can sit on a child of the traffic car.
  switcher->AiVehicle = Object().GetComponentInParent<sc::pkg::TrafficVehicle>();
  if (GamePlayMissions* missions = GamePlayMissions::instance.Get()) missions->Player = _vehicle;
}

void OnCollision::OnTriggerExit(sc::Collider&) {
  ControllesSwitcher* switcher = ControllesSwitcher::instance.Get();
  if (!switcher) return;
  switcher->AICar = false;
  switcher->ShowEnterButton(ControllesSwitcher::kCar, false);
}

void TriggerPlayer::OnTriggerEnter(sc::Collider& other) {
  ControllesSwitcher* switcher = ControllesSwitcher::instance.Get();
  if (!switcher || !other.Object().CompareTag("Player")) return;
  // These must be in place before `CarEnter`, which takes no arguments.
  switcher->IsTPSPlayer = true;
  switcher->vehicle = _vehicle;
  switcher->vehiclePos = vehiclePos;
  switcher->CarEnter();
}

void HeliEnterZone::OnTriggerStay(sc::Collider& other) {
  ControllesSwitcher* switcher = ControllesSwitcher::instance.Get();
  if (!switcher || !WalkingPlayer(other)) return;
  switcher->ShowEnterButton(ControllesSwitcher::kHeli, true);
  switcher->playerEnterPos = ForPlayerEnterTransform;
  switcher->playerExitPos = ForPlayerExitTransform;
  if (Controllers* c = switcher->SlotAt(ControllesSwitcher::kHeli)) {
    c->CurrentObjectController = helicopter ? helicopter.Get() : &Object();
  }
}

void HeliEnterZone::OnTriggerExit(sc::Collider&) {
  if (ControllesSwitcher* switcher = ControllesSwitcher::instance.Get()) {
    switcher->ShowEnterButton(ControllesSwitcher::kHeli, false);
  }
}

}  // namespace sc::game
