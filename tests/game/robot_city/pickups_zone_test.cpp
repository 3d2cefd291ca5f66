// PickupHandler on the robot: standing in a pickup zone offers it, leaving takes the offer
// away; contacts come through the physics service. CallForPickup's call every 4 s.
#include "tests/game/robot_city/pickups_world.h"

namespace sc::game::testing {
namespace {

// The zone tests build the play scene with Pickups(), place triggers with Zone(), move the robot
// with WalkTo() and then read the offer fields and HUD objects that the contacts changed.
// Pickups() has to come first, because it sets the robot and marker pointers used afterwards. The
// fixture clears the static PickupOffer::_pickupType before and after each test, so a zone from
// one test cannot show up in the next. The last test skips that scene and counts the one-shots of
// a CallForPickup on its own object.
struct ZoneCase {
  const char* name;
  PickupCategory category;
  bool marker;         // the use button's extra marker shows
  const char* sprite;  // on the pickup panel's image afterwards
};

void PrintTo(const ZoneCase& c, std::ostream* os) { *os << c.name; }

class ZoneTable : public PickupsWorld, public ::testing::WithParamInterface<ZoneCase> {};

TEST_P(ZoneTable, StandingInAZoneOffersItAndLeavingTakesTheOfferAway) {
  const ZoneCase& c = GetParam();
  MainManager& m = Pickups();
  // A sentinel sprite tells a skipped write from a made one: DefaultVehicle and LeaveVehicle must
  // leave it, while Car3 replaces it with the name Zone() builds from the enum value 4.
  m.pickupOffer.pickupImage->SetSprite("unchanged");
  PickupType& zone = Zone(c.category, {20, 0, 0});

  WalkTo({20, 0, 0});
  EXPECT_EQ(PickupOffer::_pickupType, &zone);
  EXPECT_EQ(m.pickupOffer.CurrentPickupOBJ, &zone.Object());
  EXPECT_TRUE(m.pickupOffer.usePickupBtn->ActiveSelf());
  EXPECT_EQ(marker->ActiveSelf(), c.marker);
  EXPECT_EQ(m.pickupOffer.pickupDescription->text, zone.description);
  EXPECT_EQ(m.pickupOffer.pickupImage->sprite, c.sprite);

  // The cube spans x 18 to 22, so at 40 the robot's 0.5 m sphere is well clear of it.
  WalkTo({40, 0, 0});
  EXPECT_FALSE(m.pickupOffer.usePickupBtn->ActiveSelf());
  EXPECT_FALSE(marker->ActiveSelf());
  EXPECT_FALSE(m.pickupOffer.CurrentPickupOBJ);
  EXPECT_EQ(PickupOffer::_pickupType, &zone) << "the last zone is kept";
}

INSTANTIATE_TEST_SUITE_P(
    Categories, ZoneTable,
    ::testing::Values(ZoneCase{"DefaultVehicle", PickupCategory::DefaultVehicle, true, "unchanged"},
                      ZoneCase{"LeaveVehicle", PickupCategory::LeaveVehicle, true, "unchanged"},
                      ZoneCase{"CityCar", PickupCategory::Car3, false, "car sprite 4"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PickupsWorld, OnlyTriggersTaggedPickupWithAPickupTypeCount) {
  MainManager& m = Pickups();
  // Each zone lacks one condition: this one has a PickupType but loses the tag, the bare one has
  // the tag but no PickupType.
  PickupType& untagged = Zone(PickupCategory::Car1, {20, 0, 0});
  untagged.Object().SetTag("Untagged");
  SceneObject& bare = world.CreateObject("BareZone");
  bare.SetPosition({40, 0, 0});
  bare.SetTag("Pickup");
  bare.AddComponent<BoxCollider>()->SetTrigger(true);

  for (Vec3 at : {Vec3{20, 0, 0}, Vec3{40, 0, 0}}) {
    WalkTo(at);
    EXPECT_FALSE(PickupOffer::_pickupType);
    EXPECT_FALSE(m.pickupOffer.CurrentPickupOBJ);
    EXPECT_FALSE(m.pickupOffer.usePickupBtn->ActiveSelf());
  }
}

TEST_F(PickupsWorld, TheUseButtonComesBackEveryTickWhileTheRobotStaysInTheZone) {
  MainManager& m = Pickups();
  Zone(PickupCategory::Car2, {20, 0, 0});
  WalkTo({20, 0, 0});

  m.pickupOffer.UsePickupBtnClick();
  EXPECT_TRUE(m.pickupOffer.pickupPanel->ActiveSelf());
  EXPECT_FALSE(m.pickupOffer.usePickupBtn->ActiveSelf());
  world.Step(kStep);
  EXPECT_TRUE(m.pickupOffer.usePickupBtn->ActiveSelf());
}

TEST_F(PickupsWorld, ARobotShownAgainInAZoneItLeftHiddenIsOfferedItAfresh) {
  MainManager& m = Pickups();
  PickupType& zone = Zone(PickupCategory::LeaveVehicle, {20, 0, 0});
  WalkTo({20, 0, 0});
  robot->SetActive(false);
  // Emptying the text here means it can match the zone again only if the offer is written anew
  // after the robot returns.
  m.pickupOffer.pickupDescription->SetText("");
  world.Step(kStep);
  robot->SetActive(true);
  Seconds(2 * kStep);
  EXPECT_EQ(m.pickupOffer.pickupDescription->text, zone.description);
}

TEST_F(PickupsWorld, CallForPickupCallsOnItsFirstFrameAndEveryFourSecondsOfGameTime) {
  SceneObject& caller = world.CreateObject("Caller");
  auto* source = caller.AddComponent<AudioSource>();
  source->playOnAwake = false;
  auto* call = caller.AddComponent<CallForPickup>();
  call->callClip = "hey";
  call->a_source = source;
  world.Step(kStep);
  EXPECT_EQ(source->OneShotCount("hey"), 1);
  Seconds(3.9);
  EXPECT_EQ(source->OneShotCount("hey"), 1);
  Seconds(0.2);
  EXPECT_EQ(source->OneShotCount("hey"), 2);
  world.Time().SetTimeScale(0);
  Seconds(8);
  EXPECT_EQ(source->OneShotCount("hey"), 2);
  world.Time().SetTimeScale(1);
  // About 4.1 s had run before the pause, so 8 s more crosses the 8 s and 12 s marks: two further
  // calls, four in all.
  Seconds(8);
  EXPECT_EQ(source->OneShotCount("hey"), 4);
}

}  // namespace
}  // namespace sc::game::testing
