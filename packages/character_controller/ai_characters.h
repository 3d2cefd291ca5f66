// The package's AI characters: a shooter and a melee fighter. Both take hits into the Health
// on their object (found on the first hit), whose damage and death events tell the rest; a
// hit while disabled is ignored, as the package's AI ignores hits once switched off.
#pragma once

#include "engine/core/core.h"
#include "packages/character_controller/damage.h"
#include "packages/character_controller/health.h"

namespace sc::pkg {

class AICharacter : public Component {
  SC_COMPONENT(AICharacter, Component)
 public:
  // Passes the hit to the object's Health; counts it either way while enabled.
  void TakeDamage(const Damage& damage);
  int HitsTaken() const { return hits_; }
  SceneObject* LastSender() const { return lastSender_.Get(); }

  static void Describe(TypeBuilder<AICharacter>&) {}

 private:
  Ref<Health> health_;
  int hits_ = 0;
  Ref<SceneObject> lastSender_;
};

class AIShooter : public AICharacter {
  SC_COMPONENT(AIShooter, AICharacter)
 public:
  static void Describe(TypeBuilder<AIShooter>&) {}
};

class AIMelee : public AICharacter {
  SC_COMPONENT(AIMelee, AICharacter)
 public:
  static void Describe(TypeBuilder<AIMelee>&) {}
};

}  // namespace sc::pkg
