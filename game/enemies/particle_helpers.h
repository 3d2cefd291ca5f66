// Small helpers of the weapon effects. particleHandler brings its object back `time` seconds
// (scaled) after something hides it, so a one-shot effect can be fired again by hiding it.
// particleCollisionScript is the effect's hit marker: particle hits on it have no effect.
// DisableShoot and Projectile_1 are markers without behaviour.
#pragma once

#include "engine/core/core.h"

namespace sc::game {

class particleHandler : public sc::Component {
  SC_COMPONENT(particleHandler, sc::Component)

 public:
  float time = 1;  // s

  void OnDisable() override;
  void ShowThisObj();

  static void Describe(sc::TypeBuilder<particleHandler>& t) {
    SC_FIELD(t, time);
    SC_OP(t, ShowThisObj);
  }
};

class particleCollisionScript : public sc::Component {
  SC_COMPONENT(particleCollisionScript, sc::Component)

 public:
  sc::Ref<sc::SceneObject> HitEffect;  // kept for the effect's data; nothing shows it

  static void Describe(sc::TypeBuilder<particleCollisionScript>& t) { SC_FIELD(t, HitEffect); }
};

class DisableShoot : public sc::Component {
  SC_COMPONENT(DisableShoot, sc::Component)

 public:
  static void Describe(sc::TypeBuilder<DisableShoot>&) {}
};

class Projectile_1 : public sc::Component {
  SC_COMPONENT(Projectile_1, sc::Component)

 public:
  static void Describe(sc::TypeBuilder<Projectile_1>&) {}
};

}  // namespace sc::game
