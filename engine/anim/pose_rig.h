// Poses a jointed figure from what its animator and its body are doing: arms and legs
// swing from their shoulder and hip pivots, the head nods, and the hands reach for a strike
// or stretch overhead in flight.
//
// The pose, each frame after Update:
//   - Strike while the animator's current state name holds one of `strikeStates`; the
//     punching arm follows the state's clip (one blow per loop).
//   - Fly while one of the animator's `flyParameters` bools is set.
//   - Otherwise by the speed the figure's object moves over the ground: Idle below
//     `walkSpeed`, Walk below `runSpeed`, Run above. The step cycle advances with the
//     distance covered (one cycle per `stride` metres), so the feet keep pace with the ground.
// The animator is taken from this object or its parents on the first frame when not set; a
// figure without one poses by its speed alone. Joints are pitched about their own x axis
// from the rest rotation they had on the first frame; a missing joint is skipped. Nothing
// moves while the game is paused (no frame time).
#pragma once

#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/core.h"

namespace sc {

enum class RigPose { Idle, Walk, Run, Strike, Fly };

}  // namespace sc

SC_ENUM_NAMES(sc::RigPose, "Idle", "Walk", "Run", "Strike", "Fly");

namespace sc {

class PoseRig : public Component {
  SC_COMPONENT(PoseRig, Component)
 public:
  Ref<Animator> animator;
  Ref<SceneObject> armL, armR, legL, legR, head;
  float walkSpeed = 0.4f;  // m/s
  float runSpeed = 3.5f;   // m/s
  float stride = 1.6f;     // metres per step cycle
  float walkSwing = 30;    // degrees each way
  float runSwing = 55;     // degrees each way
  std::vector<std::string> strikeStates{"Attack", "Strike", "Punch", "Kick"};
  std::vector<std::string> flyParameters{"Fly", "Glide", "Skydive"};

  RigPose Pose() const { return pose_; }
  // Ground speed the pose was chosen by, m/s (smoothed).
  float GroundSpeed() const { return speed_; }

  void Start() override;
  void LateUpdate() override;

  static void Describe(TypeBuilder<PoseRig>& t) {
    SC_FIELD(t, animator);
    SC_FIELD(t, armL);
    SC_FIELD(t, armR);
    SC_FIELD(t, legL);
    SC_FIELD(t, legR);
    SC_FIELD(t, head);
    SC_FIELD(t, walkSpeed);
    SC_FIELD(t, runSpeed);
    SC_FIELD(t, stride);
    SC_FIELD(t, walkSwing);
    SC_FIELD(t, runSwing);
    SC_FIELD(t, strikeStates);
    SC_FIELD(t, flyParameters);
  }

 private:
  struct Angles {
    float armL = 0, armR = 0, legL = 0, legR = 0, head = 0;
  };
  static constexpr int kJoints = 5;

  RigPose ChoosePose() const;
  Angles AnglesFor(RigPose pose) const;
  void Apply(const Angles& a);

  Quat rest_[kJoints];
  std::vector<int> flyIds_;
  Vec3 lastPosition_;
  float speed_ = 0;
  float phase_ = 0;  // radians of the step cycle
  float idleTime_ = 0;
  RigPose pose_ = RigPose::Idle;
  bool started_ = false;
};

}  // namespace sc
