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

Ref<SceneObject>* JointAt(PoseRig& rig, int i) {
  Ref<SceneObject>* joints[] = {&rig.armL, &rig.armR, &rig.legL, &rig.legR, &rig.head};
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
  for (int i = 0; i < kJoints; ++i) {
    const Ref<SceneObject>& joint = *JointAt(*this, i);
    rest_[i] = joint ? joint->LocalRotation() : Quat{};
  }
  flyIds_.clear();
  for (const std::string& p : flyParameters) flyIds_.push_back(Animator::StringToHash(p));
  lastPosition_ = Object().Position();
  started_ = true;
}

RigPose PoseRig::ChoosePose() const {
  if (const Animator* a = animator.Get()) {
    if (Contains(a->CurrentStateName(), strikeStates)) return RigPose::Strike;
    for (int id : flyIds_) {
      if (a->GetBool(id)) return RigPose::Fly;
    }
  }
  if (speed_ < walkSpeed) return RigPose::Idle;
  return speed_ < runSpeed ? RigPose::Walk : RigPose::Run;
}

PoseRig::Angles PoseRig::AnglesFor(RigPose pose) const {
  Angles a;
  const float s = std::sin(phase_);
  switch (pose) {
    case RigPose::Idle: {
      const float sway = kIdleSway * std::sin(idleTime_ * kIdleRate);
      a.armL = sway;
      a.armR = -sway;
      a.head = 0.5f * sway;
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
  const float angles[kJoints] = {a.armL, a.armR, a.legL, a.legR, a.head};
  for (int i = 0; i < kJoints; ++i) {
    SceneObject* joint = JointAt(*this, i)->Get();
    if (joint) joint->SetLocalRotation(rest_[i] * Quat::Euler(angles[i], 0, 0));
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
  pose_ = ChoosePose();
  Apply(AnglesFor(pose_));
}

}  // namespace sc
