// The weapon package's weapon controller: one gun. Each shot is a ray from the muzzle along
// its forward axis; the first collider it meets within range takes the damage through the
// receiver on it or its parents. Shots are spaced by the fire interval and only fire while
// the package's shooting switch is on (weapon_system.h).
//
// With `fireButton` set the controller fires by itself while that input button is held
// (the player's gun); without it, game code or animation events call Shoot.
#pragma once

#include <string>

#include "engine/core/core.h"
#include "engine/input/input_state.h"

namespace sc::pkg {

class WeaponController : public Component {
  SC_COMPONENT(WeaponController, Component)
 public:
  int damage = 10;             // hit points per shot, >= 0
  float range = 60;            // metres
  float fireInterval = 0.25f;  // seconds of game time between shots, >= 0
  Ref<SceneObject> muzzle;     // where shots leave (this object when empty)
  std::string fireButton;      // input button that fires while held; empty: none
  // Layers the shots can hit; the shooter's own colliders are skipped whatever their layer.
  int hitMask = -1;

  // Fires one shot if the interval has passed; true when a shot left.
  bool Shoot();
  int ShotsFired() const { return shots_; }
  // The object the last shot hit (empty on a miss).
  SceneObject* LastHit() const { return lastHit_.Get(); }
  Vec3 LastShotEnd() const { return lastEnd_; }

  void Awake() override;
  void Update() override;

  static void Describe(TypeBuilder<WeaponController>& t) {
    SC_FIELD(t, damage);
    SC_FIELD(t, range);
    SC_FIELD(t, fireInterval);
    SC_FIELD(t, muzzle);
    SC_FIELD(t, fireButton);
    SC_FIELD(t, hitMask);
    SC_OP(t, Shoot);
  }

 private:
  bool HitsSelf(SceneObject& hit);

  ButtonId button_{};
  bool hasButton_ = false;
  double nextShot_ = 0;
  int shots_ = 0;
  Ref<SceneObject> lastHit_;
  Vec3 lastEnd_;
};

void RegisterWeaponLauncher(Registry& registry);

}  // namespace sc::pkg
