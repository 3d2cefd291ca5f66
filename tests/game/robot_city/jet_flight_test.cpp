// The jet's flight controller: the lift fading to the ceiling, the cruise with the stick
// centred, the bounds of the engine force and its sound, the stick's latches, and stop().
// Gravity is off on the test jet, so a tick's change of velocity is the controller's force.
#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/core/core.h"
#include "engine/physics/physics_service.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/shape_colliders.h"
#include "engine/scene/runtime_services.h"
#include "game/robot_city/abilities/jet_custom_control.h"
#include "game/robot_city/abilities/jet_exhaust.h"

namespace sc::game::testing {
namespace {

// Each test builds a jet with Jet(), sets the stick through the input service, runs physics ticks
// and compares the body's velocity or the controller's fields with worked values. Heights are
// chosen to separate the forces: at 200 m the lift is zero, so what remains comes from the cruise
// and the stick. The stick keeps its value from tick to tick until it is set again. Engine force,
// sound pitch and lift share are also checked by calling the controller directly, without a tick.
constexpr double kTick = 0.02;

class JetFlight : public ::testing::Test {
 protected:
  JetFlight() {
    world.AddService(std::make_unique<InputService>());
    InstallPhysics(world);
  }

  // The jet is activated only when body, collider and controller are in place. Each call points
  // the fixture's body at the newest jet. The mass of 3 appears in none of the expected
  // velocities, so the controller has to scale its forces by mass.
  JetCustomControl& Jet(Vec3 at, float engineForce) {
    SceneObject& o = world.CreateObject("Jet");
    o.SetActive(false);
    o.SetPosition(at);
    o.AddComponent<BoxCollider>()->size = {2, 1, 4};
    body = o.AddComponent<RigidBody>();
    body->mass = 3;
    body->useGravity = false;
    body->angularDrag = 0;
    JetCustomControl* jet = o.AddComponent<JetCustomControl>();
    jet->HelicopterModel = body;
    jet->_engineForce = engineForce;
    o.SetActive(true);
    return *jet;
  }
  void Stick(float x, float y) {
    GetInput(world).SetAxis(GetInput(world).FindAxis("Horizontal"), x);
    GetInput(world).SetAxis(GetInput(world).FindAxis("Vertical"), y);
    // The frame begins after both axes are written, so the next tick sees the two values together.
    GetInput(world).BeginFrame();
  }
  void Ticks(int n) {
    for (int i = 0; i < n; ++i) world.Step(kTick);
  }

  World world;
  RigidBody* body = nullptr;
};

TEST_F(JetFlight, LiftShareFallsToNothingAtTheCeiling) {
  // The share is 1 - height / 100 held between 0 and 1: 25 m gives 0.75, while -20 m stays at 1
  // and 180 m at 0.
  JetCustomControl& jet = Jet({0, 10, 0}, 0);
  struct Case {
    float height, share;
  } cases[] = {{-20, 1}, {0, 1}, {25, 0.75f}, {50, 0.5f}, {99, 0.01f}, {100, 0}, {180, 0}};
  for (const Case& c : cases) {
    EXPECT_NEAR(jet.LiftFactor(c.height), c.share, 1e-5f) << "at " << c.height << " m";
  }
}

TEST_F(JetFlight, LiftPushesAlongTheJetsUpOnlyBelowTheCeiling) {
  // At 50 m half of the engine force of 40 is left, so one tick adds 40 * 0.5 * 0.02 = 0.4 m/s.
  struct Case {
    float height, climb;  // m, m/s gained in one tick
  } cases[] = {{50, 40 * 0.5f * kTick}, {100, 0}, {140, 0}};
  for (const Case& c : cases) {
    JetCustomControl& jet = Jet({0, c.height, 0}, 40);
    Ticks(1);
    EXPECT_NEAR(body->Velocity().y, c.climb, 1e-3f) << "at " << c.height << " m";
    // The old jet is gone after one more tick, so two jets never fly in the same world. The body
    // pointer must not be used again until the next Jet() call sets it.
    world.Destroy(&jet.Object());
    Ticks(1);
  }
}

TEST_F(JetFlight, CentredStickStillCruisesForward) {
  Jet({0, 200, 0}, 0);
  Ticks(1);
  // With no lift and no engine force, the cruise alone adds 0.35 * 10 * 0.02 = 0.07 m/s.
  EXPECT_NEAR(body->Velocity().z, 0.35f * 10 * kTick, 1e-4f);
  EXPECT_NEAR(body->Velocity().y, 0, 1e-5f);
}

TEST_F(JetFlight, PullingBackDivesWithoutSlowingAndLatchesDown) {
  // The engine force of 50 cannot lift the jet at this height, so the sinking comes from the
  // stick.
  JetCustomControl& jet = Jet({0, 200, 0}, 50);
  Stick(0, -1);
  Ticks(1);
  EXPECT_TRUE(jet.Down);
  EXPECT_FALSE(jet.Up);
  EXPECT_GT(body->Velocity().z, 0);
  EXPECT_LT(body->Velocity().y, 0);
  Stick(0, 0);
  Ticks(5);
  EXPECT_TRUE(jet.Down) << "the latch holds until the button is released";
  jet.DownCancel();
  EXPECT_FALSE(jet.Down);
}

TEST_F(JetFlight, EngineForceAndSoundPitchStayInBounds) {
  // The force starts just under its upper bound, so 50 calls would carry it well past if nothing
  // stopped them. The small margins in the checks allow for a last step that ends slightly beyond
  // a bound.
  JetCustomControl& jet = Jet({0, 10, 0}, 149.995f);
  SceneObject& sound = world.CreateObject("Engine");
  jet.HelicopterSound = sound.AddComponent<AudioSource>();
  for (int i = 0; i < 50; ++i) jet.UpwardMove();
  EXPECT_LE(jet.EngineForce(), 150.01f);
  // The pitch is the force divided by 40 and held between 0 and 1.2. A force near 150 would give
  // 3.75 and is cut to 1.2, one near 10 gives 0.25, and -8 gives 0.
  EXPECT_FLOAT_EQ(jet.HelicopterSound->pitch, 1.2f);
  jet.EngineForce(10.01f);
  for (int i = 0; i < 50; ++i) jet.DownWardMove();
  EXPECT_GE(jet.EngineForce(), 9.98f);
  EXPECT_NEAR(jet.HelicopterSound->pitch, jet.EngineForce() / 40, 1e-5f);
  jet.EngineForce(-8);
  EXPECT_FLOAT_EQ(jet.HelicopterSound->pitch, 0);
}

TEST_F(JetFlight, TheCeilingRisesWithClimbingAndSinksWithDescending) {
  JetCustomControl& jet = Jet({0, 10, 0}, 50);
  jet.EffectiveHeight = 119.99f;
  Stick(0, 1);
  Ticks(20);
  EXPECT_GE(jet.EffectiveHeight, 120);
  EXPECT_LT(jet.EffectiveHeight, 120.1f);
  // The Up latch is released before the stick is pulled back, so that only the descent acts on the
  // ceiling.
  jet.UpCancel();
  jet.EffectiveHeight = 5.01f;
  Stick(0, -1);
  Ticks(20);
  EXPECT_LE(jet.EffectiveHeight, 5);
  EXPECT_GT(jet.EffectiveHeight, 4.9f);
}

TEST_F(JetFlight, StartCheckClearsOnceTheEngineIsRunning) {
  JetCustomControl& jet = Jet({0, 10, 0}, 29.99f);
  // A force of 29.99 with the stick centred leaves the flag set, and the pushed stick clears it
  // within three ticks.
  Ticks(1);
  EXPECT_TRUE(jet.StartCheck);
  Stick(0, 1);
  Ticks(3);
  EXPECT_FALSE(jet.StartCheck);
}

TEST_F(JetFlight, StopHoldsTheJetWhateverTheStickSays) {
  JetCustomControl& jet = Jet({0, 30, 0}, 120);
  Stick(1, 1);
  Ticks(10);
  jet.stop();
  Ticks(1);
  // The position is taken one tick after stop(), so movement in the tick where it takes effect
  // does not count. The stick stays pushed for the whole second that follows.
  Vec3 held = jet.Object().Position();
  Ticks(50);
  EXPECT_NEAR(Distance(jet.Object().Position(), held), 0, 1e-3f);
}

// The exhaust burns only while the jet flies, and stretches with the stick pushed forward.
TEST_F(JetFlight, TheExhaustBurnsInFlightAndStretchesWithTheStick) {
  JetCustomControl& jet = Jet({0, 30, 0}, 50);
  SceneObject& flame = world.CreateObject("Flame");
  flame.SetParent(&jet.Object(), false);
  flame.SetActive(false);
  auto* exhaust = jet.Object().AddComponent<JetExhaust>();
  exhaust->jet = &jet;
  exhaust->flame = &flame;
  // Without flicker the flame's length depends on the stick alone and can be compared with fixed
  // values.
  exhaust->flicker = 0;
  jet.SetEnabled(false);
  Ticks(3);
  EXPECT_FALSE(flame.ActiveSelf()) << "parked, it does not burn";

  jet.SetEnabled(true);
  Stick(0, 0);
  Ticks(3);
  ASSERT_TRUE(flame.ActiveSelf());
  EXPECT_NEAR(flame.LocalScale().z, exhaust->cruiseLength, 1e-3f);
  Stick(0, 1);
  // Two seconds give the length time to ease towards its goal, hence the wider tolerance than at
  // cruise.
  Ticks(100);
  EXPECT_NEAR(flame.LocalScale().z, exhaust->fullLength, 0.01f);
  Stick(0, -1);
  Ticks(100);
  EXPECT_NEAR(flame.LocalScale().z, exhaust->cruiseLength, 0.01f) << "diving is no afterburner";
  jet.SetEnabled(false);
  Ticks(1);
  EXPECT_FALSE(flame.ActiveSelf());
}

}  // namespace
}  // namespace sc::game::testing
