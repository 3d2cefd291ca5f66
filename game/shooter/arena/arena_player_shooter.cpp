/*
 * Reads the player's input each frame and turns it into a shot from the chest. Awake looks up the
 * buttons and keys once; Update polls them, and when the trigger is held or autoFire is set and
 * the gun is ready, Aim picks the direction and Shoot passes it on. Aim gets the point under the
 * crosshair from ViewTarget and bends towards a target only if no enemy is there. Reach, GunReady
 * and Shoot each prefer `shooter` over `guns`, so range, readiness and firing come from the same
 * weapon.
 */
#include "game/shooter/arena/arena_player_shooter.h"

#include <cmath>

#include "engine/physics/collider.h"
#include "engine/physics/physics_service.h"
#include "engine/scene/runtime_services.h"
#include "game/shooter/arena/my_game_manager.h"

namespace sc::game {

namespace {

constexpr float kDegreesToRadians = 3.14159265f / 180;

}  // namespace

void ArenaPlayerShooter::Awake() {
  self_ = GetComponent<ArenaFighter>();
  physics_ = sc::PhysicsService::Find(GetWorld());
  input_ = &sc::GetInput(GetWorld());
  sc::InputState& input = *input_;
  fire_ = input.FindButton("Fire1");
  switch_ = input.FindButton("Q");
  fireKey_ = input.FindKey("Space");
  turnLeft_ = input.FindKey("J");
  turnRight_ = input.FindKey("L");
}

// The crosshair marks the middle of the view, which passes over the player's shoulder: the
// shot goes from the chest to whatever the view meets beyond the player.
Vec3 ArenaPlayerShooter::ViewTarget(Vec3 view, bool& onEnemy) const {
  SceneObject& eye = aimCamera ? aimCamera->Object() : Object();
  float reach = Reach();
  // The dot product is how far along the view the chest lies. With the chest 4 m ahead of the
  // camera the ray starts at 4.8 m, so neither the player's body nor a wall behind it catches the
  // crosshair.
  Vec3 start = eye.Position() + view * (Dot(self_->Chest() - eye.Position(), view) + kPastPlayer);
  sc::PhysicsHit hit;
  onEnemy = false;
  if (!physics_ || !physics_->Raycast(start, view, reach, 0xFFFFFFFFu, false, hit)) {
    return start + view * reach;
  }
  const ArenaFighter* under = hit.collider->Object().GetComponentInParent<ArenaFighter>();
  onEnemy = under && under->IsFoeOf(*self_) && under->IsAlive();
  return hit.point;
}

Vec3 ArenaPlayerShooter::AimDirection() const {
  bool onEnemy = false;
  return Aim(onEnemy);
}

// An enemy under the crosshair is shot where the crosshair is (the head, say); the aim help
// only turns a near miss towards the chest.
Vec3 ArenaPlayerShooter::Aim(bool& onEnemy) const {
  Vec3 view = aimCamera ? aimCamera->Object().Forward() : Object().Forward();
  onEnemy = false;
  if (!self_) return view;
  // Measured from the chest, not the camera, so that the shot meets the view line at the target
  // although the two start apart.
  Vec3 aim = (ViewTarget(view, onEnemy) - self_->Chest()).Normalized();
  if (onEnemy) return aim;
  // A smaller angle has a larger cosine: 7 degrees gives about 0.9925, and a target must beat
  // that. Each match raises the bar, so the one closest to the aim wins.
  float bestCos = std::cos(aimAssist * kDegreesToRadians);
  Vec3 best = aim;
  for (const sc::Ref<ArenaFighter>& t : targets) {
    if (!t || !t->IsAlive()) continue;
    Vec3 to = (t->Chest() - self_->Chest()).Normalized();
    float c = Dot(to, aim);
    if (c > bestCos) bestCos = c, best = to, onEnemy = true;
  }
  return best;
}

float ArenaPlayerShooter::Reach() const {
  if (shooter) {
    const sc::pkg::WeaponItem* gun = shooter->Weapon();
    return gun ? gun->range : 60;
  }
  ArenaGun* gun = GunInHand(guns);
  return gun ? gun->range : 60;
}

bool ArenaPlayerShooter::GunReady() const {
  if (shooter) return shooter->Ready();
  ArenaGun* gun = GunInHand(guns);
  return gun && gun->Ready();
}

void ArenaPlayerShooter::Shoot(Vec3 aim) {
  if (shooter) {
    shooter->Fire(aim);
  } else if (ArenaGun* gun = GunInHand(guns)) {
    gun->Fire(*self_, aim);
  }
}

void ArenaPlayerShooter::Update() {
  float dt = GetWorld().Time().DeltaTime();
  if (dt <= 0 || !self_ || !self_->IsAlive()) return;
  sc::InputState& input = *input_;
  if (input.GetButtonDown(switch_)) {
    if (MyGameManager* manager = MyGameManager::Instance.Get()) manager->SwitchGuns();
  }
  float turn = (input.GetKey(turnRight_) ? 1.0f : 0.0f) - (input.GetKey(turnLeft_) ? 1.0f : 0.0f);
  if (turn != 0 && aimCamera) aimCamera->AddLookInput({turn * keyTurnSpeed * dt, 0});
  bool held = input.GetButton(fire_) || input.GetKey(fireKey_);
  if (!held && !autoFire) return;
  // Asked before Aim, which spares the raycast and the pass over the targets while the gun cannot
  // fire.
  if (!GunReady()) return;
  bool onEnemy = false;
  Vec3 aim = Aim(onEnemy);
  // A held trigger fires at anything; autoFire alone needs an enemy under the crosshair or within
  // the aim help.
  if (held || onEnemy) Shoot(aim);
}

}  // namespace sc::game
