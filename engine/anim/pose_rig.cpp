#include "engine/anim/pose_rig.h"

#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"

namespace sc {
namespace {

constexpr float kTwoPi = 6.2831853f;
constexpr float kSpeedFollow = 10;   // 1/s: how fast the measured speed settles
constexpr float kIdleSway = 3;       // degrees of the arms' breathing sway
constexpr float kIdleRate = 1.6f;    // radians per second of that sway
constexpr float kRunArmBend = 12;    // degrees the arms hold forward at a run
constexpr float kStrikeReach = -95;  // the punching arm straight out in front
constexpr float kGuard = -45;        // the other arm up in guard
constexpr float kStance = 14;        // legs apart front and back while striking
constexpr float kFlyArms = -170;     // both arms overhead
constexpr float kFlyLegs = 12;       // legs trailing
constexpr float kAimArms = -72;      // both arms up in front, the gun at chest height
constexpr float kCarryArms = -30;    // a gun carried low and ready
constexpr float kRecoil = 9;         // degrees the arms kick up on a shot
constexpr float kShotTime = 0.12f;   // s of the recoil
constexpr float kHitTime = 0.3f;     // s of the flinch
constexpr float kHitArms = -60;      // arms thrown up and out by a hit
constexpr float kHitLean = -12;      // the body jolted back
constexpr float kFallTime = 0.45f;   // s to hit the ground
constexpr float kFallen = -88;       // flat on the back
constexpr float kDownArms = -160;    // arms flung above the head

Ref<SceneObject>* JointAt(PoseRig& rig, int i) {
  Ref<SceneObject>* joints[] = {&rig.armL, &rig.armR, &rig.legL, &rig.legR, &rig.head, &rig.body};
  return joints[i];
}

bool Contains(std::string_view text, const std::vector<std::string>& words) {
  for (const std::string& w : words) {
    if (!w.empty() && text.find(w) != std::string_view::npos) return true;
  }
  return false;
}

Vec3 Flat(Vec3 v) { return {v.x, 0, v.z}; }

}  // namespace

void PoseRig::Start() {
  if (!animator) animator = Object().GetComponentInParent<Animator>();
  if (restPose.size() != static_cast<size_t>(kJoints)) {
    restPose.resize(kJoints);
    for (int i = 0; i < kJoints; ++i) {
      const Ref<SceneObject>& joint = *JointAt(*this, i);
      restPose[static_cast<size_t>(i)] = joint ? joint->LocalRotation() : Quat{};
    }
  }
  flyIds_.clear();
  for (const std::string& p : flyParameters) flyIds_.push_back(Animator::StringToHash(p));
  lastPosition_ = Object().Position();
  started_ = true;
}

void PoseRig::Shot() { shotLeft_ = kShotTime; }

void PoseRig::Hurt() { hitLeft_ = kHitTime; }

void PoseRig::OnEnable() {
  shotLeft_ = hitLeft_ = downTime_ = 0;
  if (started_) lastPosition_ = Object().Position();
}

RigPose PoseRig::ChoosePose() const {
  if (dead) return RigPose::Death;
  if (hitLeft_ > 0) return RigPose::Hit;
  if (shotLeft_ > 0) return RigPose::Shoot;
  if (aiming) return RigPose::Aim;
  if (const Animator* a = animator.Get()) {
    if (Contains(a->CurrentStateName(), strikeStates)) return RigPose::Strike;
    for (int id : flyIds_) {
      if (a->GetBool(id)) return RigPose::Fly;
    }
  }
  if (speed_ < walkSpeed) return RigPose::Idle;
  return speed_ < runSpeed ? RigPose::Walk : RigPose::Run;
}

// The legs' step cycle at the current ground speed, for the poses that keep walking.
void PoseRig::Gait(Angles& a) const {
  if (speed_ < walkSpeed) return;
  const float swing = speed_ < runSpeed ? walkSwing : runSwing;
  const float s = std::sin(phase_);
  a.legL = swing * s;
  a.legR = -swing * s;
}

PoseRig::Angles PoseRig::AnglesFor(RigPose pose) const {
  Angles a;
  const float s = std::sin(phase_);
  const bool carrying = grip && !held.empty();
  switch (pose) {
    case RigPose::Idle: {
      const float sway = kIdleSway * std::sin(idleTime_ * kIdleRate);
      a.armL = sway;
      a.armR = -sway;
      a.head = 0.5f * sway;
      if (carrying) a.armL = a.armR = kCarryArms + sway;
      break;
    }
    case RigPose::Walk:
    case RigPose::Run: {
      const bool run = pose == RigPose::Run;
      const float swing = run ? runSwing : walkSwing;
      const float bend = run ? -kRunArmBend : 0;
      a.legL = swing * s;
      a.legR = -swing * s;
      a.armL = bend - 0.8f * swing * s;
      a.armR = bend + 0.8f * swing * s;
      a.head = run ? 6 : 2;
      if (carrying) a.armL = a.armR = kCarryArms + 0.1f * swing * s;
      break;
    }
    case RigPose::Aim:
    case RigPose::Shoot: {
      const float kick = pose == RigPose::Shoot ? kRecoil * shotLeft_ / kShotTime : 0;
      a.armL = a.armR = kAimArms - aimPitch - kick;
      a.head = -0.5f * aimPitch;
      a.body = -0.3f * kick;
      Gait(a);
      break;
    }
    case RigPose::Hit: {
      const float jolt = std::sin(3.14159265f * hitLeft_ / kHitTime);
      a.armL = a.armR = kHitArms * jolt;
      a.head = -25 * jolt;
      a.body = kHitLean * jolt;
      Gait(a);
      break;
    }
    case RigPose::Death: {
      const float fall = std::fmin(1.0f, downTime_ / kFallTime);
      const float eased = fall * fall;  // gathers speed as it goes over
      a.body = kFallen * eased;
      a.armL = a.armR = kDownArms * fall;
      a.legL = 10 * fall;
      a.legR = -6 * fall;
      a.head = -15 * fall;
      break;
    }
    case RigPose::Strike: {
      const Animator* anim = animator.Get();
      const float t = anim ? anim->NormalizedTime() : idleTime_;
      const float blow = std::sin(3.14159265f * (t - std::floor(t)));
      a.armR = kGuard + (kStrikeReach - kGuard) * blow;
      a.armL = kGuard;
      a.legL = -kStance;
      a.legR = kStance;
      a.head = 8;
      break;
    }
    case RigPose::Fly:
      a.armL = a.armR = kFlyArms;
      a.legL = kFlyLegs + 4 * s;
      a.legR = kFlyLegs - 4 * s;
      a.head = -20;
      break;
  }
  return a;
}

void PoseRig::Apply(const Angles& a) {
  const float angles[kJoints] = {a.armL, a.armR, a.legL, a.legR, a.head, a.body};
  for (int i = 0; i < kJoints; ++i) {
    SceneObject* joint = JointAt(*this, i)->Get();
    if (joint) {
      joint->SetLocalRotation(restPose[static_cast<size_t>(i)] * Quat::Euler(angles[i], 0, 0));
    }
  }
}

// Whatever the figure carries follows the hand, so a gun turns with the arms that hold it.
void PoseRig::Carry() {
  SceneObject* hand = grip.Get();
  if (!hand) return;
  const Vec3 at = hand->Position();
  const Quat turn = hand->Rotation();
  for (const Ref<SceneObject>& thing : held) {
    if (SceneObject* o = thing.Get()) o->SetPositionAndRotation(at, turn);
  }
}

void PoseRig::LateUpdate() {
  if (!started_) Start();
  const float dt = GetWorld().Time().DeltaTime();
  const Vec3 now = Object().Position();
  if (dt <= 0) {
    lastPosition_ = now;  // a move while paused is a placement, not a stride
    return;
  }
  const float moved = Flat(now - lastPosition_).Length();
  lastPosition_ = now;
  const float follow = std::fmin(1.0f, kSpeedFollow * dt);
  speed_ += (moved / dt - speed_) * follow;
  if (stride > 0) phase_ = std::fmod(phase_ + moved / stride * kTwoPi, kTwoPi);
  idleTime_ += dt;
  shotLeft_ = std::fmax(0.0f, shotLeft_ - dt);
  hitLeft_ = std::fmax(0.0f, hitLeft_ - dt);
  downTime_ = dead ? downTime_ + dt : 0;
  pose_ = ChoosePose();
  Apply(AnglesFor(pose_));
  Carry();
}

}  // namespace sc
