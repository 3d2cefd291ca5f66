/*
 * Drives a figure's limb animation by moving the figure through the world frame by frame, then
 * reading the angles its joints end up with. Walk feeds in motion, flags such as Attack, aiming
 * and dead ask for special poses, and Swing turns each joint's local rotation into one signed
 * angle to compare. The second fixture builds on the first by adding a body pivot, a grip and a
 * gun. Rig inputs must be set before Walk, since the poses are checked only after the world has
 * stepped.
 */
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
  // Sign check: a limb turned to point along +z, the way Walk moves, has down = (0, 0, 1) and
  // reads -90; hanging straight reads 0. Forward reaches are therefore negative throughout these
  // tests.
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
      // The move comes before the step, so the frame sees it: 6 m/s shifts the figure 0.1 m each
      // time. A speed of 0 just lets time pass.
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
  // The last case returns to 0 to prove that the pose and the measured speed also come back down
  // after a run.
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
    // The product is negative when the two swing in opposite directions; the small allowance
    // covers both passing through zero.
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
  // 72 frames last 1.2 s, the figure given to the Attack state in SetUp. The furthest reach is
  // kept because the arm need not be out on the last frame.
  for (int i = 0; i < 72; ++i) {
    Walk(0, 1);
    reach = std::fmin(reach, Swing(*armR));
  }
  EXPECT_EQ(rig->Pose(), RigPose::Strike);
  EXPECT_LT(reach, -80) << "the punching arm comes up in front";
  EXPECT_LT(Swing(*armL), -30) << "the other arm guards";
  animator->SetBool("Attack", false);
  // No transition in SetUp mentions Glide, so the flag itself has to bring up Fly, and it must win
  // over a 6 m/s run.
  animator->SetBool("Glide", true);
  Walk(6, 2);
  EXPECT_EQ(rig->Pose(), RigPose::Fly);
  // Swing wraps at 180 degrees, so an arm just past vertical can read near -180; the absolute
  // value accepts both sides.
  EXPECT_GT(std::fabs(Swing(*armL)), 150) << "arms overhead";
}

TEST_F(PoseRigTest, PausedFiguresHoldTheirPose) {
  Walk(6, 20);
  const Quat held = legL->LocalRotation();
  world.Time().SetTimeScale(0);
  // The object is still moved 1 m here; only scaled time stands still, and the leg must not change
  // at all.
  Walk(6, 10);
  EXPECT_EQ(legL->LocalRotation(), held);
  EXPECT_EQ(rig->Pose(), RigPose::Run);
}

TEST_F(PoseRigTest, AFigureCopiedMidStrideStandsStraightWhenItStops) {
  Walk(6, 20);
  ASSERT_GT(std::fabs(Swing(*legL)), 5) << "caught mid-stride";
  // The copy starts with its limbs already turned. Coming to rest at 0 shows that it does not take
  // those mid-stride angles for its rest pose.
  SceneObject& copy = world.Instantiate(rig->Object());
  Walk(0, 60);
  EXPECT_NEAR(Swing(*copy.FindChild("LegL")), 0, 0.01f);
  EXPECT_NEAR(Swing(*copy.FindChild("ArmR")), 0, 5) << "only the idle sway";
}

// A soldier: a body pivot holding the limbs, and a gun that rides in the right hand.
class ArmedRigTest : public PoseRigTest {
 protected:
  void SetUp() override {
    PoseRigTest::SetUp();
    hips = &world.CreateObject("Body");
    hips->SetParent(&rig->Object(), false);
    hand = &world.CreateObject("Grip");
    hand->SetParent(armR, false);
    hand->SetLocalPosition({0, -0.8f, 0});
    hand->SetLocalRotation(Quat::Euler(72, 0, 0));  // the gun level with the arms up to aim
    gun = &world.CreateObject("Gun");
    // The gun is a child of the figure, not of the hand, so it stays in the grip only if the rig
    // places it there through `held`.
    gun->SetParent(&rig->Object(), false);
    rig->body = hips, rig->grip = hand, rig->held = {gun};
  }
  SceneObject *hips = nullptr, *hand = nullptr, *gun = nullptr;
};

TEST_F(ArmedRigTest, AimingHoldsTheGunWhereTheFigureLooksAndShotsKickIt) {
  rig->aiming = true;
  Walk(0, 2);
  const float level = Swing(*armR);
  EXPECT_LT(level, -60) << "the arms come up in front";
  for (float pitch : {0.0f, 30.0f, -20.0f}) {
    rig->aimPitch = pitch;
    Walk(0, 2);
    EXPECT_EQ(rig->Pose(), RigPose::Aim);
    // Raising the aim makes the angle more negative: if level were -70, a pitch of 30 would put
    // both arms at -100.
    EXPECT_NEAR(Swing(*armR), level - pitch, 0.5f) << pitch;
    EXPECT_NEAR(Swing(*armL), level - pitch, 0.5f) << pitch;
    // The gun sits in the hand and points along the aim.
    EXPECT_LT((gun->Position() - hand->Position()).Length(), 1e-4f);
    const Vec3 muzzle = gun->Forward();
    EXPECT_NEAR(std::asin(muzzle.y) * 57.29578f, pitch, 0.5f) << pitch;
    // The height alone cannot tell ahead from behind, as 30 and 150 degrees have the same sine. At
    // a pitch of 30, z should be about 0.87.
    EXPECT_GT(muzzle.z, 0.5f) << "the gun points ahead, not at the ground";
  }
  rig->aimPitch = 0;
  rig->Shot();
  Walk(0, 1);
  EXPECT_EQ(rig->Pose(), RigPose::Shoot);
  EXPECT_LT(Swing(*armR), level - 2) << "the recoil lifts the arms";
  // With the frame above, 13 frames have passed since the shot, by which time the recoil must be
  // gone.
  Walk(0, 12);
  EXPECT_EQ(rig->Pose(), RigPose::Aim);
  EXPECT_NEAR(Swing(*armR), level, 0.5f);
  // Walking with the gun up: the legs step, the arms stay on the target.
  Walk(1.5f, 60);
  EXPECT_EQ(rig->Pose(), RigPose::Aim);
  EXPECT_NEAR(Swing(*armR), level, 0.5f);
  EXPECT_GT(std::fabs(Swing(*legL)) + std::fabs(Swing(*legR)), 1);
}

TEST_F(ArmedRigTest, NotAimingTheGunIsCarriedLow) {
  Walk(0, 30);
  EXPECT_EQ(rig->Pose(), RigPose::Idle);
  EXPECT_LT(Swing(*armR), -20);
  EXPECT_GT(Swing(*armR), -45);
  EXPECT_LT((gun->Position() - hand->Position()).Length(), 1e-4f);
}

TEST_F(ArmedRigTest, AHitFlinchesForAMomentAndDeathLaysTheFigureDown) {
  rig->aiming = true;
  Walk(0, 2);
  rig->Hurt();
  float jolt = 0;
  for (int i = 0; i < 10; ++i) {
    Walk(0, 1);
    EXPECT_EQ(rig->Pose(), RigPose::Hit);
    // Negative here means the lower end of the body swings forward, so the upper end tips back.
    jolt = std::fmin(jolt, Swing(*hips));
  }
  EXPECT_LT(jolt, -8) << "the body jolts back";
  Walk(0, 30);
  EXPECT_EQ(rig->Pose(), RigPose::Aim);
  EXPECT_NEAR(Swing(*hips), 0, 0.01f);

  rig->dead = true;
  // Death has to outrank Hit, or the 60 frames below would not end flat.
  rig->Hurt();  // a shot into the fallen changes nothing
  Walk(0, 60);
  EXPECT_EQ(rig->Pose(), RigPose::Death);
  EXPECT_NEAR(Swing(*hips), -88, 1) << "flat on the back";
  rig->dead = false;  // back on the field
  Walk(0, 2);
  EXPECT_EQ(rig->Pose(), RigPose::Aim);
  EXPECT_NEAR(Swing(*hips), 0, 0.01f);
}

}  // namespace
}  // namespace sc
