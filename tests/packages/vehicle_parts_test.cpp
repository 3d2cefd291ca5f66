// The moving parts of the gang city's bike and tank: what the player sees turn, rise, roll
// and flash follows what the vehicle is doing.
#include <cmath>

#include "packages/bike/bike_control.h"
#include "packages/tank/tank_controller.h"
#include "stand_in_test_world.h"

namespace sc::pkg::test {
namespace {

// Yaw of an object in its parent, degrees.
float LocalYaw(const SceneObject& o) {
  // The bearing of the rotated forward axis in the parent's frame: 0 along +z, 90 along +x, -90
  // along -x. The parent's own heading drops out, so a bike that turns while ridden does not
  // disturb the reading.
  const Vec3 f = o.LocalRotation() * Vec3::Forward();
  return std::atan2(f.x, f.z) * kRad2Deg;
}

class BikePartsTest : public StandInWorld {
 protected:
  BikePartsTest() {
    SceneObject& bikeObject = world.CreateObject("Bike");
    SceneObject& bar = world.CreateObject("Steering");
    bar.SetParent(&bikeObject, false);
    bike = bikeObject.AddComponent<BikeControl>();
    bike->handlebar = &bar;
    handlebar = &bar;
  }
  BikeControl* bike = nullptr;
  SceneObject* handlebar = nullptr;
};

TEST_F(BikePartsTest, TheHandlebarTurnsWithTheRidersSteeringOnly) {
  // Full steering while activeControl is still unset must leave the bar alone; the same held axis
  // turns it once riding begins below.
  input->SetAxis("Horizontal", 1);
  Seconds(1);
  EXPECT_NEAR(LocalYaw(*handlebar), 0, 0.01f) << "nobody rides it";

  bike->activeControl = true;
  input->SetAxis("Vertical", 1);
  Seconds(1);
  EXPECT_NEAR(bike->HandlebarAngle(), bike->handlebarTurn, 0.01f);
  EXPECT_NEAR(LocalYaw(*handlebar), bike->handlebarTurn, 0.1f);
  // Half steering the other way gives half the angle with its sign flipped, so the bar follows the
  // axis in proportion.
  input->SetAxis("Horizontal", -0.5f);
  Seconds(1);
  EXPECT_NEAR(LocalYaw(*handlebar), -0.5f * bike->handlebarTurn, 0.1f);
  input->SetAxis("Horizontal", 0);
  Seconds(1);
  EXPECT_NEAR(LocalYaw(*handlebar), 0, 0.1f);
}

// A tank built as hull, turret and barrel, with the tube and the muzzle as siblings under the
// barrel. Pitching the barrel carries both, while recoil moves the tube alone and leaves the
// muzzle's local position untouched.
class TankPartsTest : public StandInWorld {
 protected:
  TankPartsTest() {
    SceneObject& hull = world.CreateObject("Tank");
    tank = hull.AddComponent<TankController>();
    SceneObject& turret = Child(hull, "Turret", {0, 2, 0});
    barrel = &Child(turret, "Barrel", {0, 0.5f, 1.4f});
    recoil = &Child(*barrel, "Tube", {});
    muzzle = &Child(*barrel, "Muzzle", {0, 0, 3.8f});
    flash = &Child(*muzzle, "Flash", {});
    gun = turret.AddComponent<TankGunController>();
    gun->turret = &turret;
    gun->barrel = barrel;
    gun->muzzle = muzzle;
    gun->muzzleFlash = flash;
    gun->recoil = recoil;
    camera = world.CreateObject("TankCam").AddComponent<TankCamera>();
    camera->SetTank(tank);
    gun->tankCamera = camera;
    for (int i = 0; i < 2; ++i) {
      SceneObject& wheel =
          Child(hull, i == 0 ? "WheelL" : "WheelR", {i == 0 ? -1.9f : 1.9f, 0.4f, 0});
      // Turns the wheel's local up onto the hull's right, so up serves as the axle; the track test
      // relies on that.
      wheel.SetLocalEulerAngles({0, 0, -90});
      (i == 0 ? left : right) = &wheel;
    }
    wheels = hull.AddComponent<TrackWheels>();
    wheels->leftWheels = {Ref<SceneObject>(left)};
    wheels->rightWheels = {Ref<SceneObject>(right)};
    tank->StartEngine();
    tank->canControl = true;
    gun->canControl = true;
    Frames(1);
  }
  SceneObject& Child(SceneObject& parent, const char* name, Vec3 at) {
    SceneObject& o = world.CreateObject(name);
    o.SetParent(&parent, false);
    o.SetLocalPosition(at);
    return o;
  }
  // Drags the look pad by `perFrame` each frame for `seconds`.
  void Look(float perFrame, double seconds) {
    // The axis is written again between BeginFrame and Step on each frame, so each step sees the
    // drag. Look(20, 0.5) makes 25 frames of 20, 500 in total.
    for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5); ++i) {
      input->BeginFrame();
      input->SetAxis("Mouse Y", perFrame);
      world.Step(kFrame);
    }
  }

  TankController* tank = nullptr;
  TankGunController* gun = nullptr;
  TankCamera* camera = nullptr;
  TrackWheels* wheels = nullptr;
  SceneObject *barrel = nullptr, *recoil = nullptr, *muzzle = nullptr, *flash = nullptr;
  SceneObject *left = nullptr, *right = nullptr;
};

TEST_F(TankPartsTest, TheBarrelRisesWithTheAimWithinItsLimits) {
  EXPECT_NEAR(muzzle->Forward().y, 0, 1e-4f);
  Look(20, 0.5);  // far past the top of the aim
  EXPECT_FLOAT_EQ(camera->ViewPitch(), camera->maxPitch);
  EXPECT_LT(gun->Elevation(), camera->maxPitch) << "the barrel takes its time";
  Seconds(2);
  EXPECT_NEAR(gun->Elevation(), camera->maxPitch, 0.01f);
  // Forward is a unit vector, so on a level hull its y is the sine of the elevation and asin gives
  // back the angle.
  EXPECT_NEAR(std::asin(muzzle->Forward().y) * kRad2Deg, camera->maxPitch, 0.1f)
      << "the shot leaves along the raised barrel";
  // Twice the earlier drag, enough to cross from the top limit to the bottom one.
  Look(-40, 0.5);
  Seconds(3);
  EXPECT_NEAR(gun->Elevation(), camera->minPitch, 0.01f);
  EXPECT_LT(muzzle->Forward().y, 0);
}

TEST_F(TankPartsTest, EachShotFlashesAtTheMuzzleAndKicksTheBarrelBack) {
  EXPECT_FALSE(flash->ActiveSelf());
  gun->Fire();
  EXPECT_TRUE(flash->ActiveSelf());
  Frames(2);
  EXPECT_TRUE(flash->ActiveSelf());
  EXPECT_LT(recoil->LocalPosition().z, -0.2f);
  // Two frames have already run since Fire, so this wait ends about 0.04 s beyond flashSeconds.
  Seconds(gun->flashSeconds);
  EXPECT_FALSE(flash->ActiveSelf());
  Seconds(gun->recoilSeconds);
  EXPECT_FLOAT_EQ(recoil->LocalPosition().z, 0);
  EXPECT_FLOAT_EQ(muzzle->LocalPosition().z, 3.8f) << "the muzzle itself stays put";
}

TEST_F(TankPartsTest, TurningOnTheSpotRollsTheTwoTracksOppositeWays) {
  input->SetAxis("Horizontal", 1);
  Seconds(0.5);
  input->SetAxis("Horizontal", 0);
  Frames(1);
  const float l = wheels->LeftRoll(), r = wheels->RightRoll();
  EXPECT_GT(l, 1);
  EXPECT_LT(r, 359);
  // Roll is kept within a full turn, so rolling backward from 0 shows as a value below 360: a left
  // roll of 40 pairs with a right roll of 320.
  EXPECT_NEAR(l, 360 - r, 0.01f);
  // The axle stays across the hull.
  EXPECT_NEAR(Dot(left->Rotation() * Vec3::Up(), tank->Object().Right()), 1, 1e-3f);
}

}  // namespace
}  // namespace sc::pkg::test
