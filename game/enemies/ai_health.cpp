/*
 * Collisions with the player's car lower a health number, and the slider, body material, particles
 * and end of the level follow from it. One second after Start the car is tied to the slider under
 * its HUD marker and its health is filled. From then on OnCollisionEnter feeds TakeDamage, which
 * hands over to Die at zero or below, while Update watches the same number for the smoke of a weak
 * car. TakeDamage and Heal share one tween, and each stops it before moving the bar.
 */
#include "game/enemies/ai_health.h"

#include <algorithm>

#include "engine/anim/tween_helpers.h"
#include "engine/physics/rigid_body.h"
#include "game/robot_city/level_flow.h"
#include "packages/car_physics/car_controller.h"

namespace sc::game {

void AIHealth::Describe(sc::TypeBuilder<AIHealth>& t) {
  SC_FIELD(t, maxHealth);
  SC_FIELD(t, currentHealth);
  SC_FIELD(t, healthBar);
  SC_FIELD(t, lowHealthParticles);
  SC_FIELD(t, deathParticles);
  SC_FIELD(t, hudNavigationElementSettings);
  t.Static("isDead", &AIHealth::isDead);
  SC_FIELD(t, lowHealth);
  SC_FIELD(t, dead);
  SC_FIELD(t, CarMeshRenderer);
  SC_OP(t, TakeDamage);
  SC_OP(t, Heal);
  SC_OP(t, FindHealthBar);
}

// The method is named by a string, so renaming it means changing this text too; the compiler does
// not check it.
void AIHealth::Start() { Invoke("FindHealthBar", 1.0f); }

// Without the marker or its slider the car keeps the health and bar it was given.
void AIHealth::FindHealthBar() {
  sc::pkg::HudNavigationElement* element = hudNavigationElementSettings.Get();
  sc::SceneObject* indicator = element ? element->indicator.Get() : nullptr;
  sc::Slider* slider = indicator ? indicator->GetComponentInChildren<sc::Slider>(true) : nullptr;
  if (!slider) return;
  healthBar = slider;
  currentHealth = maxHealth;
  slider->maxValue = static_cast<float>(maxHealth);
  slider->SetValue(static_cast<float>(currentHealth));
}

void AIHealth::Update() {
  if (currentHealth > kLowHealthParticles) return;
  if (sc::SceneObject* p = lowHealthParticles.Get()) {
    // Update comes here every frame while health is 70 or less; the test keeps the switch-on to
    // the first of them.
    if (!p->ActiveSelf()) p->SetActive(true);
  }
}

// Every ramming collision counts; with the game's numbers each one is a hit.
void AIHealth::OnCollisionEnter(const sc::Collision& collision) {
  // The tag is read from the root object, so a hit by any child part of the player's car counts.
  if (!collision.object || collision.object->Root().Tag() != "PlayerCar") return;
  ++hitCount_;
  if (hitCount_ <= hitsToDamage_) {
    TakeDamage(damagePerHit_);
    hitCount_ = 0;
  }
}

void AIHealth::TakeDamage(int damage) {
  currentHealth -= damage;
  // The band holds 11 values, so steps of five cannot jump over it: from 104 the eleventh hit
  // leaves 49 and the material changes.
  if (currentHealth >= kLowHealthMaterialFrom && currentHealth <= kLowHealthMaterialTo) {
    SetBodyMaterial(lowHealth);
  }
  // Rams quicker than the tween: the bar heads for the newest health, not an older one.
  if (sc::Slider* bar = healthBar.Get()) {
    barTween_.Kill();
    barTween_ = sc::TweenSliderValue(*bar, static_cast<float>(currentHealth), 0.1f);
  }
  // Health can pass zero without touching it: from 104, twenty hits leave 4 and the next gives -1.
  if (currentHealth <= 0) {
    SetBodyMaterial(dead);
    Die();
  }
}

void AIHealth::Heal(int amount) {
  currentHealth = std::min(currentHealth + amount, maxHealth);
  // A tween still running would go on writing its older value over the one set here.
  barTween_.Kill();
  if (sc::Slider* bar = healthBar.Get()) bar->SetValue(static_cast<float>(currentHealth));
}

void AIHealth::SetBodyMaterial(const std::string& material) {
  if (sc::MeshRenderer* body = CarMeshRenderer.Get()) body->SetMaterial(material);
}

void AIHealth::Die() {
  isDead = true;
  if (sc::SceneObject* p = deathParticles.Get()) p->SetActive(true);
  // Taking control away ends the driving; the very high drag then takes the speed the car still
  // has.
  if (auto* car = GetComponent<sc::pkg::CarController>()) car->canControl = false;
  if (auto* body = GetComponent<sc::RigidBody>()) body->SetDrag(1000);
  if (LevelFlow* flow = LevelFlow::Live()) flow->LevelCompletedCustom(2);
}

}  // namespace sc::game
