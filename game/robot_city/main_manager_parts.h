// The small components around MainManager: what a player car carries for the switch between
// bodies and for the level-complete hold, the animation-event relay of the robot's
// controls, and the panel helper that runs the game again when it opens.
#pragma once

#include "engine/core/core.h"
#include "packages/car_physics/car_controller.h"

namespace sc::game {

// On every player car template: where the robot steps out, and the trigger that lets it get
// back in (shown only while the car stands parked).
class VehicleLeavespawnPoint : public sc::Component {
  SC_COMPONENT(VehicleLeavespawnPoint, sc::Component)

 public:
  sc::Ref<sc::SceneObject> VehicleLeavespawnPointOBJ;
  sc::Ref<sc::SceneObject> VehicleColliderforAgainSitting;

  static void Describe(sc::TypeBuilder<VehicleLeavespawnPoint>& t) {
    SC_FIELD(t, VehicleLeavespawnPointOBJ);
    SC_FIELD(t, VehicleColliderforAgainSitting);
  }
};

// On every player car template, beside the car controller: while `stopcarforlevelcompelte`
// is set the car takes no input and stands still, so the car cannot roll off under the
// level-complete panel. Clearing it hands the car back to the player.
class CarLevelCompleteHold : public sc::Component {
  SC_COMPONENT(CarLevelCompleteHold, sc::Component)

 public:
  bool stopcarforlevelcompelte = false;

  void FixedUpdate() override;

  static void Describe(sc::TypeBuilder<CarLevelCompleteHold>& t) {
    SC_FIELD(t, stopcarforlevelcompelte);
  }

 private:
  bool holding_ = false;
};

// Sets or clears the hold on a car; does nothing for a car without the hold component.
void SetCarHeld(sc::SceneObject* car, bool held);

// On animated objects; its two operations are bound to animation events.
class sendcallforfadein : public sc::Component {
  SC_COMPONENT(sendcallforfadein, sc::Component)

 public:
  void offRobotControls();
  void sendcallforfadeintoManager();

  static void Describe(sc::TypeBuilder<sendcallforfadein>& t) {
    SC_OP(t, offRobotControls);
    SC_OP(t, sendcallforfadeintoManager);
  }
};

// On panels that must run the game again when they open.
class TimeOn : public sc::Component {
  SC_COMPONENT(TimeOn, sc::Component)

 public:
  void OnEnable() override;

  static void Describe(sc::TypeBuilder<TimeOn>&) {}
};

}  // namespace sc::game
