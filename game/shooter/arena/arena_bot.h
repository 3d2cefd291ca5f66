// ArenaBot: a simulated arena fighter. Every thinkInterval it picks the nearest living fighter
// of `targets` (the other team) and runs towards it, or, once within keepDistance, strafes to
// a side it draws at random; with nobody to fight it heads for a random point within
// wanderRadius of the centre. Every fireInterval it shoots at its target with the gun in
// hand, off by up to aimError degrees, when the target is within the gun's range. Walls
// between them stop the shot, as they stop the player's.
//
// It moves through the ThirdPersonController on its object and stops while the game is
// frozen. A bot told to `hold` stands where it is and holds its fire (a scripted moment, a
// training round).
#pragma once

#include <vector>

#include "engine/core/core.h"
#include "game/shooter/arena/arena_fighter.h"
#include "game/shooter/arena/arena_gun.h"
#include "packages/character_controller/third_person_controller.h"

namespace sc::game {

class ArenaBot : public sc::Component {
  SC_COMPONENT(ArenaBot, sc::Component)

 public:
  std::vector<sc::Ref<ArenaFighter>> targets;
  std::vector<sc::Ref<ArenaGun>> guns;
  float thinkInterval = 0.5f;  // s
  float fireInterval = 0.7f;   // s
  float aimError = 6;          // degrees either way
  float keepDistance = 9;      // m
  float wanderRadius = 14;     // m
  bool hold = false;

  void Awake() override;
  void OnEnable() override;
  void Update() override;

  const ArenaFighter* Target() const { return target_.Get(); }

  static void Describe(sc::TypeBuilder<ArenaBot>& t) {
    SC_FIELD(t, targets);
    SC_FIELD(t, guns);
    SC_FIELD(t, thinkInterval);
    SC_FIELD(t, fireInterval);
    SC_FIELD(t, aimError);
    SC_FIELD(t, keepDistance);
    SC_FIELD(t, wanderRadius);
    SC_FIELD(t, hold);
  }

 private:
  void Think();
  void Steer();
  void Shoot();
  ArenaFighter* Nearest() const;

  sc::Ref<ArenaFighter> self_;
  sc::Ref<sc::pkg::ThirdPersonController> controller_;
  sc::Ref<ArenaFighter> target_;
  Vec3 wanderPoint_;
  float thinkLeft_ = 0;
  float fireLeft_ = 0;
  float strafe_ = 1;
};

}  // namespace sc::game
