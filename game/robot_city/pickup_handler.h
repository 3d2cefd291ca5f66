// On the robot: standing in a pickup zone offers its vehicle through the use button; the
// use button and what it does live on MainManager. `CallForPickup` calls the player over.
#pragma once

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/core.h"
#include "engine/physics/collider.h"

namespace sc::game {

class PickupType;

// Every physics tick inside a trigger tagged "Pickup" whose object has a PickupType, the
// zone becomes MainManager's current pickup and the use button shows; leaving it hides the
// button again. Nothing happens while no MainManager lives.
class PickupHandler : public sc::Component {
  SC_COMPONENT(PickupHandler, sc::Component)

 public:
  void OnTriggerStay(sc::Collider& other) override;
  void OnTriggerExit(sc::Collider& other) override;
  void OnDisable() override;

  static void Describe(sc::TypeBuilder<PickupHandler>&) {}

 private:
  // Stay arrives every tick: the zone seen last tick is remembered so that its panel text is
  // written once, not once per tick.
  sc::Ref<sc::Collider> zone_;
  sc::Ref<PickupType> zoneType_;
};

// Placed near pickups: plays its clip every 4 s of game time, for ever, starting on its
// first frame.
class CallForPickup : public sc::Component {
  SC_COMPONENT(CallForPickup, sc::Component)

 public:
  static constexpr float kPeriod = 4;  // scaled s

  std::string callClip;
  sc::Ref<sc::AudioSource> a_source;

  void Start() override;

  static void Describe(sc::TypeBuilder<CallForPickup>& t) {
    SC_FIELD(t, callClip);
    SC_FIELD(t, a_source);
  }

 private:
  sc::Routine CallLoop();
};

}  // namespace sc::game
