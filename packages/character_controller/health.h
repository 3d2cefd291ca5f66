// Hit points of a character.
//
// Damage is taken only while alive (currentHealth > 0) and not immortal. The hit that
// brings health to 0 or below sets it to 0, marks the character dead and raises onDead once
// with the object; every accepted hit raises onReceiveDamage first. Healing is capped at
// maxHealth and does not revive the dead (use ResetHealth). Handlers may change this
// component, but must not destroy its object synchronously (use World::Destroy).
// TakeDamage is virtual so a game can add its own bookkeeping around a hit.
#pragma once

#include "engine/core/core.h"
#include "packages/character_controller/damage.h"

namespace sc::pkg {

class Health : public Component {
  SC_COMPONENT(Health, Component)
 public:
  int maxHealth = 100;
  int currentHealth = 100;
  bool isImmortal = false;
  // Copy maxHealth into currentHealth on the first frame (off: keep what scene data set).
  bool fillHealthOnStart = true;

  Event<const Damage&> onReceiveDamage;
  Event<SceneObject*> onDead;

  bool IsDead() const { return isDead_; }
  bool CanTakeDamage() const { return currentHealth > 0 && !isImmortal && !isDead_; }
  virtual void TakeDamage(const Damage& damage);
  void TakeDamageAmount(int amount);
  // Adds up to maxHealth; negative amounts are ignored. Returns the new health.
  int AddHealth(int amount);
  // Sets health within 0..maxHealth; 0 kills (raises onDead) when alive.
  void SetHealth(int value);
  // Full health, alive again.
  void ResetHealth();

  void Start() override;

  static void Describe(TypeBuilder<Health>& t) {
    SC_FIELD(t, maxHealth);
    SC_FIELD(t, currentHealth);
    SC_FIELD(t, isImmortal);
    SC_FIELD(t, fillHealthOnStart);
    SC_OP(t, TakeDamageAmount);
    SC_OP(t, AddHealth);
    SC_OP(t, SetHealth);
    SC_OP(t, ResetHealth);
  }

 protected:
  void Die();

 private:
  bool isDead_ = false;
};

}  // namespace sc::pkg
