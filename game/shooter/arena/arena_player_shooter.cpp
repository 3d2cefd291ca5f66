#include "game/shooter/arena/arena_player_shooter.h"

#include <cmath>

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
Vec3 ArenaPlayerShooter::ViewTarget(Vec3 view) const {
  SceneObject& eye = aimCamera ? aimCamera->Object() : Object();
  float reach = 60;
  if (ArenaGun* gun = GunInHand(guns)) reach = gun->range;
  Vec3 start = eye.Position() + view * (Dot(self_->Chest() - eye.Position(), view) + kPastPlayer);
  sc::PhysicsHit hit;
  if (physics_ && physics_->Raycast(start, view, reach, 0xFFFFFFFFu, false, hit)) return hit.point;
  return start + view * reach;
}

Vec3 ArenaPlayerShooter::AimDirection() const {
  Vec3 view = aimCamera ? aimCamera->Object().Forward() : Object().Forward();
  if (!self_) return view;
  Vec3 aim = (ViewTarget(view) - self_->Chest()).Normalized();
  float bestCos = std::cos(aimAssist * kDegreesToRadians);
  Vec3 best = aim;
  for (const sc::Ref<ArenaFighter>& t : targets) {
    if (!t || !t->IsAlive()) continue;
    Vec3 to = (t->Chest() - self_->Chest()).Normalized();
    float c = Dot(to, aim);
    if (c > bestCos) bestCos = c, best = to;
  }
  return best;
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
  if (!input.GetButton(fire_) && !input.GetKey(fireKey_)) return;
  if (ArenaGun* gun = GunInHand(guns)) gun->Fire(*self_, AimDirection());
}

}  // namespace sc::game
