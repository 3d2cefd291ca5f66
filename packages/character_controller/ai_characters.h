// The package's AI characters: a shooter and a melee fighter. Both take hits into the Health
// on their object (found on the first hit), whose damage and death events tell the rest; a
// hit while disabled is ignored, as the package's AI ignores hits once switched off.
//
// The shooter also fights, when its object carries a ThirdPersonController and a
// ShooterCharacter (without them it only takes hits). Every thinkInterval it picks the nearest
// living target and runs straight at it - it seeks no cover - or, once within keepDistance,
// strafes to a side it draws at random; with nobody to fight it heads for a random point
// within wanderRadius of the world's centre. Every fireInterval it pulls the trigger at its
// target's chest, off by up to aimError degrees, when the target is within the gun's range.
// It stops while the game is frozen, while it or its own Health is down, and while `hold` is
// set (a scripted moment: it stands and holds its fire).
#pragma once

#include <vector>

#include "engine/core/core.h"
#include "packages/character_controller/damage.h"
#include "packages/character_controller/health.h"
#include "packages/character_controller/shooter_character.h"
#include "packages/character_controller/third_person_controller.h"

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
  std::vector<Ref<Health>> targets;
  float thinkInterval = 0.5f;      // s
  float fireInterval = 0.7f;       // s between trigger pulls (the gun may be slower)
  float aimError = 6;              // degrees either way
  float keepDistance = 9;          // m
  float wanderRadius = 14;         // m
  float targetChestHeight = 1.2f;  // m above a target's feet, where it is aimed at
  bool hold = false;

  const Health* Target() const { return target_.Get(); }

  void Awake() override;
  void OnEnable() override;
  void Update() override;

  static void Describe(TypeBuilder<AIShooter>& t) {
    SC_FIELD(t, targets);
    SC_FIELD(t, thinkInterval);
    SC_FIELD(t, fireInterval);
    SC_FIELD(t, aimError);
    SC_FIELD(t, keepDistance);
    SC_FIELD(t, wanderRadius);
    SC_FIELD(t, targetChestHeight);
    SC_FIELD(t, hold);
  }

 private:
  static bool Fightable(const Health* h);
  void Think();
  void Steer();
  void Shoot();
  Health* Nearest() const;

  Ref<ThirdPersonController> controller_;
  Ref<ShooterCharacter> shooter_;
  Ref<Health> own_;
  Ref<Health> target_;
  Vec3 wanderPoint_;
  float thinkLeft_ = 0;
  float fireLeft_ = 0;
  float strafe_ = 1;
};

// The AI shooter's hands: whether its left and right hands hold the gun by inverse
// kinematics (a dancing enemy lets go), and the gun it fires.
class AIShooterManager : public Component {
  SC_COMPONENT(AIShooterManager, Component)
 public:
  bool useLeftIK = true;
  bool useRightIK = true;
  Ref<ShooterCharacter> shooter;  // default: the one on this object

  void Awake() override {
    if (!shooter) shooter = GetComponent<ShooterCharacter>();
  }

  static void Describe(TypeBuilder<AIShooterManager>& t) {
    SC_FIELD(t, useLeftIK);
    SC_FIELD(t, useRightIK);
    SC_FIELD(t, shooter);
  }
};

class AIMelee : public AICharacter {
  SC_COMPONENT(AIMelee, AICharacter)
 public:
  static void Describe(TypeBuilder<AIMelee>&) {}
};

}  // namespace sc::pkg
