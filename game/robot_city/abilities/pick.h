// Pick: the robot's grab socket. Opening the grab arms its trigger; the first vehicle or enemy
// (whichever kind `TargetItem` names) to enter it is taken: its colliders and AI go off, it
// turns kinematic and sits in the hand. Closing the grab throws what is held along the robot's
// forward and shakes the camera.
//
// Effects: on a throwable object, live only while it flies: its collider comes back on, each
// contact raises an impact effect, and the first body it strikes takes the impact, as it does.
#pragma once

#include <vector>

#include "engine/core/core.h"
#include "engine/physics/collider.h"

namespace sc::game {

class Pick : public sc::Component {
  SC_COMPONENT(Pick, sc::Component)

 public:
  static constexpr int kVehicles = 1;
  static constexpr int kEnemies = 2;
  static constexpr float kThrowPush = 100;

  sc::Ref<sc::Collider> pick;   // the grab trigger
  sc::Ref<sc::Collider> other;  // switched off on a throw
  int Item = 0;                 // 0: empty hand, else the kind held
  int TargetItem = kVehicles;
  // The HUD's buttons: GRAB while the grab is closed, THROW while it is open.
  sc::Ref<sc::SceneObject> grabButton;
  sc::Ref<sc::SceneObject> throwButton;

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnTriggerEnter(sc::Collider& entering) override;

  // The HUD's grab button: true opens the grab, false throws (as disabling does).
  void SetGrab(bool open) { SetEnabled(open); }
  void ___Throw();
  sc::SceneObject* Held() const { return held_.Get(); }

  static void Describe(sc::TypeBuilder<Pick>& t);

 private:
  bool Wants(const sc::SceneObject& o) const;

  bool ready_ = false;  // set once the first frame has closed the grab
  sc::Ref<sc::SceneObject> held_;
  std::vector<sc::Collider*> scratch_;
};

class Effects : public sc::Component {
  SC_COMPONENT(Effects, sc::Component)

 public:
  sc::Ref<sc::SceneObject> Effect;  // impact effect template
  sc::Ref<sc::Collider> col;
  bool isHumanoid = false;
  // What the impact costs the struck body and the thrown one, once per flight.
  int impactDamage = 100;

  void Start() override;
  void OnEnable() override;
  void OnCollisionEnter(const sc::Collision& collision) override;

  static void Describe(sc::TypeBuilder<Effects>& t) {
    SC_FIELD(t, Effect);
    SC_FIELD(t, col);
    SC_FIELD(t, isHumanoid);
    SC_FIELD(t, impactDamage);
  }

 private:
  bool struck_ = false;
};

}  // namespace sc::game
