#include "game/shooter/arena/fighter_pose.h"

#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"

namespace sc::game {

namespace {

constexpr float kRadiansToDegrees = 57.2957795f;
constexpr float kMaxPitch = 70;  // degrees up or down the arms will follow

// Signed angle in degrees from `from` to `to` about the vertical, both flattened.
float YawBetween(Vec3 from, Vec3 to) {
  const float a = std::atan2(from.x, from.z);
  const float b = std::atan2(to.x, to.z);
  float d = (b - a) * kRadiansToDegrees;
  while (d > 180) d -= 360;
  while (d < -180) d += 360;
  return d;
}

}  // namespace

void FighterPose::Awake() {
  rig_ = GetComponent<sc::PoseRig>();
  fighter_ = Object().GetComponentInParent<ArenaFighter>();
  if (!fighter_) return;
  SceneObject& body = fighter_->Object();
  bot_ = body.GetComponent<ArenaBot>();
  shooter_ = body.GetComponent<ArenaPlayerShooter>();
  health_ = body.GetComponent<sc::pkg::Health>();
  // The guns are this pose's to hand out: a copy of a fighter starts from the original's.
  if (rig_) rig_->held.clear();
  character_ = body.GetComponent<sc::pkg::ShooterCharacter>();
  ai_ = body.GetComponent<sc::pkg::AIShooter>();
  Paint();
  PrepareCorpse();  // before the guns: the copy carries none
  if (bot_) TakeGuns(bot_->guns);
  if (shooter_) TakeGuns(shooter_->guns);
  TakeShooter();
  // Subscribers hold the plain pointer: it fits the event's own storage (nothing allocated
  // per shot), and OnDestroy unsubscribes before it could dangle.
  FighterPose* self = this;
  if (health_) {
    hurtToken_ = health_->onReceiveDamage.Subscribe([self](const sc::pkg::Damage&) {
      if (self->rig_) self->rig_->Hurt();
    });
    deadToken_ = health_->onDead.Subscribe([self](sc::SceneObject*) { self->LieDown(); });
  }
}

// The copy is built outside the scene and placed in it switched off, so nothing in it wakes
// before the first death; its PoseRig then takes its rest from joints nobody has posed yet.
void FighterPose::PrepareCorpse() {
  sc::World& world = GetWorld();
  sc::SceneObject& copy = world.CloneDetached(Object());
  copy.SetName(fighter_->Object().Name() + " down");
  copy.SetActive(false);
  if (auto* pose = copy.GetComponent<FighterPose>()) pose->isCorpse_ = true;
  if (auto* rig = copy.GetComponent<sc::PoseRig>()) {
    rig->held.clear();
    rig->dead = true;
  }
  world.PlaceInScene(copy);
  corpse_ = &copy;
}

void FighterPose::LieDown() {
  sc::SceneObject* copy = corpse_.Get();
  if (!copy) return;
  copy->SetPositionAndRotation(Object().Position(), Object().Rotation());
  if (copy->ActiveSelf()) copy->SetActive(false);  // fell again before it was gone: anew
  copy->SetActive(true);
  if (auto* pose = copy->GetComponent<FighterPose>()) pose->corpseLeft_ = corpseTime;
}

void FighterPose::Vanish(float dt) {
  corpseLeft_ -= dt;
  if (corpseLeft_ <= 0) Object().SetActive(false);
}

void FighterPose::Paint() {
  const sc::Renderer* colour = fighter_->GetComponent<sc::Renderer>();
  if (!colour) return;
  for (const sc::Ref<sc::Renderer>& part : teamParts) {
    if (part) part->color = colour->color;
  }
}

void FighterPose::TakeGuns(const std::vector<sc::Ref<ArenaGun>>& guns) {
  FighterPose* self = this;
  for (const sc::Ref<ArenaGun>& gun : guns) {
    if (!gun) continue;
    if (rig_) rig_->held.push_back(&gun->Object());
    int token = gun->onFired.Subscribe([self](Vec3 direction) { self->Fired(direction); });
    guns_.push_back({gun, token});
  }
}

// The character package's shooter draws its gun as the object of its tracer.
void FighterPose::TakeShooter() {
  if (!character_) return;
  FighterPose* self = this;
  firedToken_ = character_->onFired.Subscribe([self](Vec3 direction) { self->Fired(direction); });
  const sc::LineRenderer* tracer = character_->tracer.Get();
  if (!tracer || !rig_) return;
  sc::SceneObject& gun = tracer->Object();
  if (&gun != &fighter_->Object() && !Object().IsChildOf(gun)) rig_->held.push_back(&gun);
}

void FighterPose::Fired(Vec3 direction) {
  lastShot_ = direction;
  sinceShot_ = 0;
  if (rig_) rig_->Shot();
}

void FighterPose::OnDestroy() {
  for (Subscription& s : guns_) {
    if (s.gun) s.gun->onFired.Unsubscribe(s.token);
  }
  guns_.clear();
  if (character_) character_->onFired.Unsubscribe(firedToken_);
  if (health_) {
    health_->onReceiveDamage.Unsubscribe(hurtToken_);
    health_->onDead.Unsubscribe(deadToken_);
  }
  if (corpse_) GetWorld().Destroy(corpse_.Get());
}

bool FighterPose::AimDirection(Vec3& out) const {
  if (sinceShot_ < shotHold) {
    out = lastShot_;
    return true;
  }
  if (bot_) {
    const ArenaFighter* target = bot_->Target();
    if (!target || !target->IsAlive()) return false;
    out = target->Chest() - fighter_->Chest();
    return out.LengthSquared() > 1e-6f;
  }
  if (ai_) {
    const sc::pkg::Health* target = ai_->Target();
    if (!target || target->IsDead()) return false;
    const Vec3 chest = target->Object().Position() + Vec3(0, ai_->targetChestHeight, 0);
    out = chest - fighter_->Chest();
    return out.LengthSquared() > 1e-6f;
  }
  if (shooter_ && shooter_->aimCamera) {
    out = shooter_->aimCamera->Object().Forward();
    return true;
  }
  return false;
}

void FighterPose::TurnTowards(Vec3 aim, float dt) {
  const float want = YawBetween(fighter_->Object().Forward(), aim);
  const float step = turnRate * dt;
  float d = want - yaw_;
  while (d > 180) d -= 360;
  while (d < -180) d += 360;
  yaw_ += std::fmax(-step, std::fmin(step, d));
  Object().SetLocalRotation(Quat::Euler(0, yaw_, 0));
}

void FighterPose::Update() {
  const float dt = GetWorld().Time().DeltaTime();
  if (dt <= 0) return;
  if (isCorpse_) {
    Vanish(dt);
    return;
  }
  if (!rig_ || !fighter_) return;
  sinceShot_ += dt;
  rig_->dead = health_ && health_->IsDead();
  Vec3 aim;
  rig_->aiming = !rig_->dead && AimDirection(aim);
  if (!rig_->aiming) {
    TurnTowards(fighter_->Object().Forward(), dt);
    return;
  }
  aim = aim.Normalized();
  TurnTowards(aim, dt);
  const float pitch = std::asin(std::fmax(-1.0f, std::fmin(1.0f, aim.y))) * kRadiansToDegrees;
  rig_->aimPitch = std::fmax(-kMaxPitch, std::fmin(kMaxPitch, pitch));
}

}  // namespace sc::game
