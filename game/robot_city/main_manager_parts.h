// The small components around MainManager: what a player car carries for the switch between
// bodies, the animation-event relay of the robot's
// controls, and the panel helper that runs the game again when it opens.
#pragma once

#include "engine/core/core.h"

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
