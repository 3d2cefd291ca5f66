// Poses a jointed figure from what its animator and its body are doing: arms and legs
// swing from their shoulder and hip pivots, the head nods, and the hands reach for a strike
// or stretch overhead in flight, or hold a gun up to aim.
//
// The pose, each frame after Update, the first that applies:
//   - Death while `dead`: the figure falls on its back about its `body` pivot and stays down.
//   - Hit for a moment after Hurt(): arms thrown out, head and body jolted back.
//   - Shoot for a moment after Shot(): the aim with a recoil kick.
//   - Aim while `aiming`: both arms up in front, pitched `aimPitch` degrees (up positive).
//   - Strike while the animator's current state name holds one of `strikeStates`; the
//     punching arm follows the state's clip (one blow per loop).
//   - Fly while one of the animator's `flyParameters` bools is set.
//   - Otherwise by the speed the figure's object moves over the ground: Idle below
//     `walkSpeed`, Walk below `runSpeed`, Run above. The step cycle advances with the
//     distance covered (one cycle per `stride` metres), so the feet keep pace with the ground.
// The animator is taken from this object or its parents on the first frame when not set; a
// figure without one poses by its speed alone. The legs keep the step cycle while aiming,
// shooting or hit, so a soldier walks with the gun up. A figure that carries something
// (`held`: a gun set, say) keeps it at its `grip`, a point in the hand, and lowers its arms
// to a ready carry when not aiming; `held` may be set up at run time. Joints are pitched about
// their own x axis from the rest rotation they had on the first frame; a missing joint is skipped.
// Nothing moves while the game is paused (no frame time).
#pragma once

#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/core.h"

namespace sc {

enum class RigPose { Idle, Walk, Run, Strike, Fly, Aim, Shoot, Hit, Death };

}  // namespace sc

SC_ENUM_NAMES(sc::RigPose, "Idle", "Walk", "Run", "Strike", "Fly", "Aim", "Shoot", "Hit", "Death");

namespace sc {

class PoseRig : public Component {
  SC_COMPONENT(PoseRig, Component)
 public:
  Ref<Animator> animator;
  Ref<SceneObject> armL, armR, legL, legR, head;
  Ref<SceneObject> body;  // the pivot at the feet the figure leans and falls about
  Ref<SceneObject> grip;  // where `held` things sit, in the hand
  std::vector<Ref<SceneObject>> held;
  bool aiming = false;
  float aimPitch = 0;  // degrees, up positive
  bool dead = false;
  // The joints' rest rotations (arms, legs, head, body), taken on the first frame when not
  // already known. As a field it travels with a copy, so a figure copied in mid-stride still
  // poses from the original's rest, not from the stride it was copied in.
  std::vector<Quat> restPose;
  float walkSpeed = 0.4f;  // m/s
  float runSpeed = 3.5f;   // m/s
  float stride = 1.6f;     // metres per step cycle
  float walkSwing = 30;    // degrees each way
  float runSwing = 55;     // degrees each way
  std::vector<std::string> strikeStates{"Attack", "Strike", "Punch", "Kick"};
  std::vector<std::string> flyParameters{"Fly", "Glide", "Skydive"};

  // A shot just left the gun: the recoil pose for a moment.
  void Shot();
  // The figure was hit: the flinch for a moment.
  void Hurt();

  RigPose Pose() const { return pose_; }
  // Ground speed the pose was chosen by, m/s (smoothed).
  float GroundSpeed() const { return speed_; }

  void Start() override;
  // A figure shown again starts afresh: no recoil, flinch or fall under way.
  void OnEnable() override;
  void LateUpdate() override;

  static void Describe(TypeBuilder<PoseRig>& t) {
    SC_FIELD(t, animator);
    SC_FIELD(t, armL);
    SC_FIELD(t, armR);
    SC_FIELD(t, legL);
    SC_FIELD(t, legR);
    SC_FIELD(t, head);
    SC_FIELD(t, body);
    SC_FIELD(t, grip);
    SC_FIELD(t, held);
    SC_FIELD(t, aiming);
    SC_FIELD(t, aimPitch).Range(-80, 80);
    SC_FIELD(t, dead);
    SC_FIELD(t, restPose);
    SC_FIELD(t, walkSpeed);
    SC_FIELD(t, runSpeed);
    SC_FIELD(t, stride);
    SC_FIELD(t, walkSwing);
    SC_FIELD(t, runSwing);
    SC_FIELD(t, strikeStates);
    SC_FIELD(t, flyParameters);
    SC_OP(t, Shot);
    SC_OP(t, Hurt);
  }

 private:
  struct Angles {
    float armL = 0, armR = 0, legL = 0, legR = 0, head = 0, body = 0;
  };
  static constexpr int kJoints = 6;

  RigPose ChoosePose() const;
  Angles AnglesFor(RigPose pose) const;
  void Gait(Angles& a) const;
  void Apply(const Angles& a);
  void Carry();

  std::vector<int> flyIds_;
  Vec3 lastPosition_;
  float speed_ = 0;
  float phase_ = 0;  // radians of the step cycle
  float idleTime_ = 0;
  float shotLeft_ = 0;  // s of recoil still to show
  float hitLeft_ = 0;   // s of flinch still to show
  float downTime_ = 0;  // s since the figure died
  RigPose pose_ = RigPose::Idle;
  bool started_ = false;
};

}  // namespace sc
