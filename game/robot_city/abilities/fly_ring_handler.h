// The rings in the sky. Flying through one (anything tagged "Player" entering its trigger)
// shows the burst, plays the chime, pays 50 coins, counts one ring towards the
// `_20RingsWithJet` achievement and hides the ring; a ring pays once per scene, however
// often the jet passes through its trigger again.
//
// FlyRingManager only remembers the first of its kind in `instance`: its ring list and its
// enable and disable operations do nothing, the rings look after themselves.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/core.h"

namespace sc::game {

class FlyRingHandler : public sc::Component {
  SC_COMPONENT(FlyRingHandler, sc::Component)

 public:
  static constexpr int kRingCoins = 50;

  sc::Ref<sc::SceneObject> ring;
  sc::Ref<sc::SceneObject> ringCollectParticle;
  sc::Ref<sc::AudioSource> _audioSource;
  std::string ringCollectSound;

  void OnRingCollection();
  void OnTriggerEnter(sc::Collider& other) override;

  static void Describe(sc::TypeBuilder<FlyRingHandler>& t) {
    SC_FIELD(t, ring);
    SC_FIELD(t, ringCollectParticle);
    SC_FIELD(t, _audioSource);
    SC_FIELD(t, ringCollectSound);
    SC_OP(t, OnRingCollection);
  }

 private:
  bool collected_ = false;
};

class FlyRingManager : public sc::Component {
  SC_COMPONENT(FlyRingManager, sc::Component)

 public:
  inline static sc::Ref<FlyRingManager> instance;

  std::vector<sc::Ref<sc::SceneObject>> flyRings;

  void Awake() override {
    if (!instance) instance = this;
  }
  void EnableRings() {}
  void DisableRings() {}

  static void Describe(sc::TypeBuilder<FlyRingManager>& t) {
    SC_FIELD(t, flyRings);
    SC_OP(t, EnableRings);
    SC_OP(t, DisableRings);
  }
};

}  // namespace sc::game
