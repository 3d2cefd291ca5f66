// EnemyCar: a hostile car of a chase mission. It drives after the player's body over the
// navigation mesh on the AI car (car physics, so it can be rammed and outrun), and within
// 20 m switches its laser on in bursts: 2 s on at once, then every 4 s, for as long as it
// stays close. The beam is a threat to look at; it deals no damage. Its 100 health goes
// down with the player's laser, particle weapons and guns; at 0 it reports one kill to
// level flow (100 points and 100 coins), falls apart and is gone 5 s later.
#pragma once

#include "engine/core/core.h"
#include "engine/core/part_ref.h"
#include "engine/ui/image.h"
#include "game/robot_city/player_bodies.h"
#include "packages/car_physics/car_ai_controller.h"
#include "packages/weapon_launcher/damage_receiver.h"

namespace sc::game {

class EnemyCar : public sc::Component, public sc::pkg::DamageReceiver {
  SC_COMPONENT(EnemyCar, sc::Component)

 public:
  static constexpr float kFireRange = 20;    // m
  static constexpr float kBurstSeconds = 2;  // scaled time
  static constexpr float kCycleSeconds = 4;  // from one burst's start to the next
  static constexpr float kWreckSeconds = 5;

  sc::Ref<sc::pkg::CarAIController> agent;  // the same object's, on the first frame
  sc::Ref<sc::SceneObject> player;          // the player's body, every frame
  sc::Ref<sc::SceneObject> laser;
  sc::Ref<sc::Image> health;  // fill = health / 100
  // The bar over the car, scaled along x from barWidth at full health (optional).
  sc::Ref<sc::SceneObject> healthBar;
  float barWidth = 2;  // m
  float currentHealth = 100;
  bool called = false;   // the burst cycle runs
  bool canFire = false;  // a burst is on
  bool isDead = false;
  bool isCalled = false;  // the kill has been reported

  void EnemyCarHealthHandler(float val);
  // One burst: the laser on for 2 s.
  void StartFire();

  // Weapons of the weapon package hit it as any receiver.
  void ReceiveDamage(const sc::pkg::DamagePackage& package) override {
    EnemyCarHealthHandler(static_cast<float>(package.damage));
  }

  void Start() override;
  void Update() override;

  static void Describe(sc::TypeBuilder<EnemyCar>& t);

 private:
  void UpdateFireCycle(float distance, float dt);
  void SetLaser(bool on);
  void ShowHealth();
  void BreakApart();

  sc::PartRef<PlayerBodies> bodies_;
  float burstLeft_ = 0;
  float nextBurst_ = 0;
};

}  // namespace sc::game
