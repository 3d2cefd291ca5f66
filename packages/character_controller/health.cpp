/*
 * Applies hits, healing and direct changes to health. TakeDamage and SetHealth both lead to Die,
 * whose flag keeps onDead from firing again until ResetHealth clears it.
 */
#include "packages/character_controller/health.h"

namespace sc::pkg {

void Health::Start() {
  if (fillHealthOnStart) currentHealth = maxHealth;
}

void Health::TakeDamage(const Damage& damage) {
  if (!CanTakeDamage() || damage.damageValue <= 0) return;
  currentHealth -= damage.damageValue;
  if (currentHealth < 0) currentHealth = 0;
  Damage delivered = damage;
  delivered.receiver = &Object();
  onReceiveDamage.Invoke(delivered);
  // Health is read again after the handlers ran, so a handler that heals the character prevents
  // the death.
  if (currentHealth == 0) Die();
}

void Health::TakeDamageAmount(int amount) {
  Damage d;
  d.damageValue = amount;
  TakeDamage(d);
}

int Health::AddHealth(int amount) {
  if (isDead_ || amount <= 0) return currentHealth;
  currentHealth = currentHealth + amount > maxHealth ? maxHealth : currentHealth + amount;
  return currentHealth;
}

void Health::SetHealth(int value) {
  currentHealth = Clamp(value, 0, maxHealth);
  if (currentHealth == 0 && !isDead_) Die();
}

void Health::ResetHealth() {
  isDead_ = false;
  currentHealth = maxHealth;
}

void Health::Die() {
  if (isDead_) return;
  // Set before the event, so a handler that reaches Die again does not raise onDead twice.
  isDead_ = true;
  onDead.Invoke(&Object());
}

}  // namespace sc::pkg
