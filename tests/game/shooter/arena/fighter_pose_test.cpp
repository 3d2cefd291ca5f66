// The arena's soldiers as the scene builds them: each wears its own fighter's colour, carries
// its guns in the hand, turns and raises them to what it aims at, and shows its shots and
// hits.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/anim/pose_rig.h"
#include "engine/render/renderer.h"
#include "engine/scene/runtime.h"
#include "game/shooter/arena/arena_bot.h"
#include "game/shooter/arena/arena_fighter.h"
#include "game/shooter/arena/arena_gun.h"
#include "packages/character_controller/ai_characters.h"
#include "packages/character_controller/health.h"
#include "packages/character_controller/shooter_character.h"
#include "tests/support/game_runtime.h"
#include "tests/support/shooter_match.h"

namespace sc::test {
namespace {

// Loads the Arena scene, and in the last test a whole shooter match, then steps the simulation and
// reads back what the soldiers look like. The fixture starts the runtime, Seconds moves time on in
// fixed frames, and At and Rig fetch objects and pose rigs by path. The tests then drive fighters
// through their own components (health, gun, bot) and check the rig's pose, the held guns and the
// colours. A pose is read only after at least one further step, because the figure follows its
// fighter frame by frame.
constexpr double kFrame = 1.0 / 60;
constexpr float kDegrees = 57.29578f;

// Degrees between two directions seen from above.
float YawApart(Vec3 a, Vec3 b) {
  // The heading is measured from +z towards +x and y is ignored, so a height difference between
  // shooter and target doesn't count. The raw difference can pass half a turn, which the loops
  // fold back: headings of 170 and -170 degrees give -340, then 20.
  float d = (std::atan2(b.x, b.z) - std::atan2(a.x, a.z)) * kDegrees;
  while (d > 180) d -= 360;
  while (d < -180) d += 360;
  return std::fabs(d);
}

class SoldierTest : public ::testing::Test {
 protected:
  void SetUp() override {
    runtime = MakeGameRuntime(STEELCITY_SOURCE_DIR "/content");
    ASSERT_TRUE(runtime->Start("Arena"));
    Seconds(0.1);
  }
  void Seconds(double s) {
    // The cast drops any part frame, so a span shorter than one frame steps nothing.
    for (int i = 0; i < static_cast<int>(s / kFrame); ++i) runtime->Step(kFrame);
  }
  SceneObject& At(const char* path) {
    SceneObject* o = runtime->GetWorld().Find(path);
    EXPECT_NE(o, nullptr) << path;
    return *o;
  }
  PoseRig& Rig(const char* fighter) {
    return *At(fighter).FindChild("Figure")->GetComponent<PoseRig>();
  }

  std::unique_ptr<Runtime> runtime;
};

TEST_F(SoldierTest, EachSoldierWearsItsFightersColourAndCarriesItsGunsInTheHand) {
  for (const char* fighter : {"Player", "BlueBot1", "RedBot1"}) {
    const Color own = At(fighter).GetComponent<Renderer>()->color;
    for (const char* part : {"Figure/Body/Torso", "Figure/Body/Head/Helmet"}) {
      const Color worn = At(fighter).FindChild(part)->GetComponent<Renderer>()->color;
      EXPECT_EQ(worn, own) << fighter << "/" << part;
    }
    // The grip in the right hand is the reference point, and each gun in the held list must sit on
    // it, not just the first one.
    const Vec3 hand = At(fighter).FindChild("Figure/Body/ArmR/Grip/Hold")->Position();
    ASSERT_FALSE(Rig(fighter).held.empty()) << fighter;
    for (const Ref<SceneObject>& gun : Rig(fighter).held) {
      EXPECT_LT((gun->Position() - hand).Length(), 1e-3f) << fighter << "/" << gun->Name();
    }
  }
  // Without this check the colour comparisons above would also pass if both teams wore the same
  // colour.
  EXPECT_NE(At("BlueBot1").FindChild("Figure/Body/Torso")->GetComponent<Renderer>()->color,
            At("RedBot1").FindChild("Figure/Body/Torso")->GetComponent<Renderer>()->color);
}

TEST_F(SoldierTest, ABotTurnsItsGunOnItsTargetAndShowsItsShotsAndHits) {
  Seconds(4);  // the bots find each other
  auto* bot = At("BlueBot1").GetComponent<game::ArenaBot>();
  ASSERT_NE(bot, nullptr);
  ASSERT_NE(bot->Target(), nullptr);
  PoseRig& rig = Rig("BlueBot1");
  EXPECT_TRUE(rig.aiming);
  const Vec3 gunAim = rig.held.front()->Forward();
  // Measured from chest to chest, and only the yaw is compared below.
  const Vec3 toTarget = bot->Target()->Chest() - bot->GetComponent<game::ArenaFighter>()->Chest();
  EXPECT_LT(YawApart(gunAim, toTarget), 25) << "the gun points at the target";

  // All five bots are held, since a hit from another one could replace the pose this test is about
  // to read.
  for (const char* name : {"BlueBot1", "BlueBot2", "RedBot1", "RedBot2", "RedBot3"}) {
    At(name).GetComponent<game::ArenaBot>()->hold = true;  // no shots but the test's own
  }
  auto* gun = At("BlueBot1/Rifle").GetComponent<game::ArenaGun>();
  Seconds(1);
  // The shot goes along world +x, a direction chosen without regard to the target, so the yaw
  // check below can tell the line of the shot from the line to the target.
  ASSERT_TRUE(gun->Fire(*bot->GetComponent<game::ArenaFighter>(), Vec3{1, 0, 0}));
  runtime->Step(kFrame);
  EXPECT_EQ(rig.Pose(), RigPose::Shoot);
  Seconds(0.4);
  EXPECT_LT(YawApart(rig.held.front()->Forward(), Vec3{1, 0, 0}), 5)
      << "the soldier keeps to the line of its shot for a moment";
  // The damage comes while the soldier may still be following its shot; one step later the rig
  // must show the hit.
  At("BlueBot1").GetComponent<pkg::Health>()->TakeDamageAmount(5);
  runtime->Step(kFrame);
  EXPECT_EQ(rig.Pose(), RigPose::Hit);
}

TEST_F(SoldierTest, AFallenSoldierLiesWhereItFellInItsColoursAndThenGoes) {
  for (const char* name : {"BlueBot1", "BlueBot2", "RedBot1", "RedBot2", "RedBot3"}) {
    At(name).GetComponent<game::ArenaBot>()->hold = true;
  }
  EXPECT_EQ(runtime->GetWorld().Find("RedBot1 down"), nullptr) << "nobody lies down alive";
  SceneObject& bot = At("RedBot1");  // Find sees only the living
  // Copied before the damage, because the bot itself respawns later and can't tell where it first
  // fell.
  const Vec3 fell = bot.Position();
  bot.GetComponent<pkg::Health>()->TakeDamageAmount(100000);
  Seconds(1);
  // One soldier's death must not mark another soldier's rig as dead.
  EXPECT_FALSE(At("BlueBot1").FindChild("Figure")->GetComponent<PoseRig>()->dead);
  SceneObject* fallen = runtime->GetWorld().Find("RedBot1 down");
  ASSERT_NE(fallen, nullptr);
  EXPECT_LT((fallen->Position() - fell).Length(), 0.01f);
  EXPECT_EQ(fallen->GetComponent<PoseRig>()->Pose(), RigPose::Death);
  // The body's own up axis turned into world space: y is near 1 when standing and near 0 when
  // lying. The 0.1 limit allows about 6 degrees off flat.
  const Vec3 up = fallen->FindChild("Body")->Rotation() * Vec3::Up();
  EXPECT_LT(std::fabs(up.y), 0.1f) << "flat on the ground";
  EXPECT_EQ(fallen->FindChild("Body/Torso")->GetComponent<Renderer>()->color,
            bot.GetComponent<Renderer>()->color);
  // With the second already run, this is about 4.5 seconds after the fall.
  Seconds(3.5);
  EXPECT_EQ(runtime->GetWorld().Find("RedBot1 down"), nullptr) << "gone after a while";
  // The bot is back (its respawn delay) and falls again where it falls next.
  ASSERT_TRUE(bot.ActiveSelf());
  bot.GetComponent<pkg::Health>()->TakeDamageAmount(100000);
  // Just one frame, so the body is caught before it has toppled. A figure still lying from the
  // first fall would fail the upright check, whose 0.9 limit allows about 26 degrees of tilt.
  runtime->Step(kFrame);
  fallen = runtime->GetWorld().Find("RedBot1 down");
  ASSERT_NE(fallen, nullptr);
  EXPECT_GT((fallen->FindChild("Body")->Rotation() * Vec3::Up()).y, 0.9f)
      << "the second fall starts from standing";
  Seconds(1);
  EXPECT_LT(std::fabs((fallen->FindChild("Body")->Rotation() * Vec3::Up()).y), 0.1f);
}

// The shooter's fighters shoot through the character package: their gun is the object of the
// ShooterCharacter's tracer, their target the AIShooter's.
TEST(ShooterSoldierTest, ThePackagesShootersHoldTheirGunOnTheirTarget) {
  ShooterMatch match(STEELCITY_SOURCE_DIR "/content");
  ASSERT_EQ(match.error, "");
  std::vector<pkg::AIShooter*> shooters;
  match.runtime->GetWorld().FindAllOfType(shooters);
  int aiming = 0;
  for (pkg::AIShooter* ai : shooters) {
    SceneObject& body = ai->Object();
    const auto* rig = body.FindChild("Figure")->GetComponent<PoseRig>();
    // The gun is reached by two routes, the character's tracer and the rig's held list, and both
    // must lead to the same object, compared by address.
    const SceneObject& gun = body.GetComponent<pkg::ShooterCharacter>()->tracer->Object();
    ASSERT_EQ(rig->held.size(), 1u) << body.Name();
    EXPECT_EQ(rig->held.front().Get(), &gun) << body.Name();
    const Vec3 hand = body.FindChild("Figure/Body/ArmR/Grip/Hold")->Position();
    EXPECT_LT((gun.Position() - hand).Length(), 1e-3f) << body.Name();
    const pkg::Health* target = ai->Target();
    // A shooter without a living target has passed the grip checks above but has nothing to aim
    // at, so it is left out of the count too.
    if (!target || target->IsDead()) continue;
    const Vec3 to = target->Object().Position() - body.Position();
    EXPECT_TRUE(rig->aiming) << body.Name();
    EXPECT_LT(YawApart(gun.Forward(), to), 30) << body.Name();
    ++aiming;
  }
  // With 16 shooters the bound is 7, so at least 8 must have passed the aiming checks.
  EXPECT_GT(aiming, kShooters / 2 - 1) << "most of them have someone to aim at";
}

}  // namespace
}  // namespace sc::test
