// AIHealth: the health bar of the hostile car the player rams with their own car. Each
// counted ramming collision takes damagePerHit; at 0 the car stops dead where it is and the
// running level completes. The bar is the AI health slider on the car's HUD marker.
#pragma once

#include <functional>
#include <string>

#include "engine/anim/tween.h"
#include "engine/core/core.h"
#include "engine/physics/collision.h"
#include "engine/render/renderer.h"
#include "engine/ui/slider.h"
#include "packages/hud_navigation/hud_navigation.h"

namespace sc::game {

class AIHealth : public sc::Component {
  SC_COMPONENT(AIHealth, sc::Component)

 public:
  int maxHealth = 104;
  int currentHealth = 0;
  sc::Ref<sc::Slider> healthBar;
  sc::Ref<sc::SceneObject> lowHealthParticles;
  sc::Ref<sc::SceneObject> deathParticles;
  sc::Ref<sc::pkg::HudNavigationElement> hudNavigationElementSettings;
  // Shared by every such car and never cleared, as the game has it.
  inline static bool isDead = false;
  std::string lowHealth;
  std::string dead;
  sc::Ref<sc::MeshRenderer> CarMeshRenderer;

  void Activate(std::function<void()> completed) { onComplete_ = std::move(completed); }
  void TakeDamage(int damage);
  void Heal(int amount);
  bool IsDead() const { return isDead; }
  void FindHealthBar();

  void Start() override;
  void Update() override;
  void OnCollisionEnter(const sc::Collision& collision) override;

  static void Describe(sc::TypeBuilder<AIHealth>& t);

 private:
  static constexpr int kLowHealthParticles = 70;
  static constexpr int kLowHealthMaterialFrom = 40;
  static constexpr int kLowHealthMaterialTo = 50;

  void Die();
  void SetBodyMaterial(const std::string& material);

  std::function<void()> onComplete_;
  sc::Tween barTween_;
  int hitCount_ = 0;
  int hitsToDamage_ = 20;
  int damagePerHit_ = 5;
};

}  // namespace sc::game
