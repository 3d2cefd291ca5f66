#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/anim_types.h"
#include "engine/anim/animator.h"
#include "engine/anim/pose_rig.h"

namespace sc {
namespace {

constexpr double kFrame = 1.0 / 60.0;

// Pitch of a joint from its rest, degrees, positive when the limb swings back: the direction
// a hanging limb points, measured in the figure's y-z plane.
float Swing(const SceneObject& joint) {
  const Vec3 down = joint.LocalRotation() * Vec3::Down();
  return std::atan2(-down.z, -down.y) * 57.29578f;
}

class PoseRigTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InstallAnimServices(world);
    SceneObject& body = world.CreateObject("figure");
    animator = body.AddComponent<Animator>();
    animator->states = {{"Idle", 1, true, {}, ""}, {"Attack", 1.2f, true, {}, ""}};
    animator->transitions = {{"Any", "Attack", "Attack", true},
                             {"Attack", "Idle", "Attack", false}};
    rig = body.AddComponent<PoseRig>();
    const char* names[] = {"ArmL", "ArmR", "LegL", "LegR"};
    SceneObject* joints[4];
    for (int i = 0; i < 4; ++i) {
      joints[i] = &world.CreateObject(names[i]);
      joints[i]->SetParent(&body, false);
    }
    armL = joints[0], armR = joints[1], legL = joints[2], legR = joints[3];
    rig->armL = armL, rig->armR = armR, rig->legL = legL, rig->legR = legR;
  }
  // Moves the figure `speed` m/s along z for n frames.
  void Walk(float speed, int n) {
    for (int i = 0; i < n; ++i) {
      SceneObject& o = rig->Object();
      o.SetPosition(o.Position() + Vec3{0, 0, speed * static_cast<float>(kFrame)});
      world.Step(kFrame);
    }
  }

  World world;
  Animator* animator = nullptr;
  PoseRig* rig = nullptr;
  SceneObject *armL = nullptr, *armR = nullptr, *legL = nullptr, *legR = nullptr;
};

TEST_F(PoseRigTest, GroundSpeedPicksIdleWalkOrRun) {
  struct Case {
    float speed;
    RigPose pose;
  };
  const Case cases[] = {
      {0, RigPose::Idle}, {1.5f, RigPose::Walk}, {6, RigPose::Run}, {0, RigPose::Idle}};
  for (const Case& c : cases) {
    Walk(c.speed, 60);
    EXPECT_EQ(rig->Pose(), c.pose) << c.speed << " m/s";
    EXPECT_NEAR(rig->GroundSpeed(), c.speed, 0.05f);
  }
}

TEST_F(PoseRigTest, LegsAndArmsSwingOppositeAndFollowTheDistanceCovered) {
  float widest = 0;
  for (int i = 0; i < 60; ++i) {
    Walk(6, 1);
    EXPECT_NEAR(Swing(*legL), -Swing(*legR), 0.01f);
    EXPECT_LE(Swing(*legL) * Swing(*armL), 0.01f) << "an arm swings against its leg";
    widest = std::fmax(widest, std::fabs(Swing(*legL)));
  }
  EXPECT_NEAR(widest, rig->runSwing, 2.0f);
  // Standing still the step cycle stops: the legs come to rest together.
  Walk(0, 60);
  EXPECT_NEAR(Swing(*legL), 0, 0.01f);
}

TEST_F(PoseRigTest, TheAnimatorsStrikeAndFlightOverrideTheGait) {
  Walk(0, 2);
  animator->SetBool("Attack", true);
  float reach = 0;
  for (int i = 0; i < 72; ++i) {
    Walk(0, 1);
    reach = std::fmin(reach, Swing(*armR));
  }
  EXPECT_EQ(rig->Pose(), RigPose::Strike);
  EXPECT_LT(reach, -80) << "the punching arm comes up in front";
  EXPECT_LT(Swing(*armL), -30) << "the other arm guards";
  animator->SetBool("Attack", false);
  animator->SetBool("Glide", true);
  Walk(6, 2);
  EXPECT_EQ(rig->Pose(), RigPose::Fly);
  EXPECT_GT(std::fabs(Swing(*armL)), 150) << "arms overhead";
}

TEST_F(PoseRigTest, PausedFiguresHoldTheirPose) {
  Walk(6, 20);
  const Quat held = legL->LocalRotation();
  world.Time().SetTimeScale(0);
  Walk(6, 10);
  EXPECT_EQ(legL->LocalRotation(), held);
  EXPECT_EQ(rig->Pose(), RigPose::Run);
}

}  // namespace
}  // namespace sc
