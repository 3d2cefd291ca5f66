// ArenaPlayerShooter: the player's trigger finger in the arena. While "Fire1" (the mouse
// button, the Fire pad) or Space is held, the gun in hand fires along the camera's view,
// which the crosshair marks; a living enemy of `targets` within aimAssist degrees of the view
// is aimed at instead, as a phone's shooter helps a thumb. "Q" switches the gun set through
// the match manager; J and L turn the view for those who play on the keys alone. With
// autoFire set the gun also fires by itself whenever an enemy is in its sights.
//
// With `shooter` set the trigger works the character package's shooter instead of `guns`:
// the gun its item manager has equipped fires, with that gun's range, rate and magazine.
#pragma once

#include <vector>

#include "engine/core/core.h"
#include "engine/input/input_state.h"
#include "game/shooter/arena/arena_fighter.h"
#include "game/shooter/arena/arena_gun.h"
#include "packages/character_controller/shooter_character.h"
#include "packages/character_controller/third_person_camera.h"

namespace sc {
class PhysicsService;
}

namespace sc::game {

class ArenaPlayerShooter : public sc::Component {
  SC_COMPONENT(ArenaPlayerShooter, sc::Component)

 public:
  sc::Ref<sc::pkg::ThirdPersonCamera> aimCamera;
  std::vector<sc::Ref<ArenaGun>> guns;
  sc::Ref<sc::pkg::ShooterCharacter> shooter;
  std::vector<sc::Ref<ArenaFighter>> targets;
  float aimAssist = 7;      // degrees
  float keyTurnSpeed = 40;  // look units per second from J and L
  bool autoFire = false;

  void Awake() override;
  void Update() override;

  // Where a shot made now would go (unit length).
  Vec3 AimDirection() const;

  static constexpr float kPastPlayer = 0.8f;  // m beyond the player's chest the view ray starts

  static void Describe(sc::TypeBuilder<ArenaPlayerShooter>& t) {
    SC_FIELD(t, aimCamera);
    SC_FIELD(t, guns);
    SC_FIELD(t, shooter);
    SC_FIELD(t, targets);
    SC_FIELD(t, aimAssist);
    SC_FIELD(t, keyTurnSpeed);
    SC_FIELD(t, autoFire);
  }

 private:
  Vec3 ViewTarget(Vec3 view, bool& onEnemy) const;
  Vec3 Aim(bool& onEnemy) const;
  float Reach() const;
  bool GunReady() const;
  void Shoot(Vec3 aim);

  sc::PhysicsService* physics_ = nullptr;
  sc::InputState* input_ = nullptr;
  sc::Ref<ArenaFighter> self_;
  sc::ButtonId fire_{};
  sc::ButtonId switch_{};
  sc::KeyId fireKey_{};
  sc::KeyId turnLeft_{};
  sc::KeyId turnRight_{};
};

}  // namespace sc::game
