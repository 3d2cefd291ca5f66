// Using a pickup: the player's own vehicle from the start area, a city car for a rewarded
// video (or without one), and returning a picked city car to its zone.
#include "tests/game/robot_city/pickups_world.h"

namespace sc::game::testing {
namespace {

// Walks the player to a pickup zone, presses the buttons of pickupOffer and checks which car
// results and what becomes of the zone. The player's own vehicle is handed over on the first
// click, while a city car goes through an offer panel unless the game is ad-free. Once granted, a
// city car hides its zone, starts the mission countdown and is placed at the zone's spawn point;
// leaving the car brings the zone back. Destroyed objects clear their references only after a
// world step, so such checks come after one.
constexpr Vec3 kZoneAt{20, 0, 0};
constexpr Vec3 kCarDrop{22, 1, 0};  // the zone's spawn point, 1 m up

SceneObject* CoinBar(const MainManager& m) { return m.coinsText->Object().Parent(); }

TEST_F(PickupsWorld, TheDefaultVehicleZoneGivesTheOwnCarAndStartsTheOfferCountdown) {
  InstallAds();
  MainManager& m = Pickups();
  ASSERT_TRUE(m.bodies.spawnedDefaultCar);
  // The start area's object goes into the zone with the default vehicle, and is destroyed together
  // with the waiting car once the vehicle is taken.
  m.firstSceneCarSelectionObj->SetActive(true);
  Zone(PickupCategory::DefaultVehicle, kZoneAt, m.firstSceneCarSelectionObj.Get());
  WalkTo(kZoneAt);
  // Hidden first, so that its being visible afterwards is due to the click.
  CoinBar(m)->SetActive(false);

  m.pickupOffer.UsePickupBtnClick();
  EXPECT_EQ(ads->Count("ShowAdmobInterstitial"), 1);
  EXPECT_TRUE(m.missionOffer.startMissionTime);
  // Taking the own car asks for an offer with no wait, unlike the 30 s that follow a mission.
  EXPECT_FLOAT_EQ(m.missionOffer.missionShowTime, 0) << "the first offer follows at once";
  EXPECT_EQ(m.bodies.currentState, 1);
  EXPECT_FALSE(m.pickupOffer.usePickupBtn->ActiveSelf());
  EXPECT_TRUE(CoinBar(m)->ActiveSelf());
  ASSERT_TRUE(m.bodies.spawnedMainCar);
  EXPECT_EQ(m.bodies.spawnedMainCar->Position(), kCarDrop);
  world.Step(kStep);
  EXPECT_FALSE(m.bodies.spawnedDefaultCar);
  EXPECT_FALSE(m.firstSceneCarSelectionObj);
}

// How a city car's video offer ends.
struct OfferCase {
  const char* name;
  bool adService;
  bool videoReady;
  bool adFree;
  // The exact ad calls, in order, made by the watch button alone.
  std::vector<std::string> adCalls;
  // The car comes either straight from the click or from the reward callback; when both are false
  // it never comes.
  bool carAtOnce;
  bool carAfterVideo;
};

void PrintTo(const OfferCase& c, std::ostream* os) { *os << c.name; }

class OfferTable : public PickupsWorld, public ::testing::WithParamInterface<OfferCase> {};

TEST_P(OfferTable, TheWatchButtonGrantsTheZonesCar) {
  const OfferCase& c = GetParam();
  if (c.adService) InstallVideoAds().videoReady = c.videoReady;
  MainManager& m = Pickups();
  PickupType& zone = Zone(PickupCategory::Car3, kZoneAt);  // car template 2
  WalkTo(kZoneAt);
  m.pickupOffer.UsePickupBtnClick();
  // Set only after the first click, because an ad-free game would grant the car on that click and
  // never reach the watch button.
  m.isWithOutAds = c.adFree;
  // Forgets whatever the first click called, leaving only the calls of the watch button to
  // compare.
  if (ads) ads->calls.clear();

  m.pickupOffer.ShowVideoToEquipPickup();
  if (ads) {
    EXPECT_EQ(ads->calls, c.adCalls);
  }
  EXPECT_EQ(static_cast<bool>(m.bodies.spawnedMainCar), c.carAtOnce);
  // Ends the video in each case that has an ad service; where the car was granted at once, this
  // must change nothing.
  if (video) video->Reward();
  const bool granted = c.carAtOnce || c.carAfterVideo;
  EXPECT_EQ(static_cast<bool>(m.bodies.spawnedMainCar), granted);
  EXPECT_EQ(m.missionOffer.startMissionTime, granted);
  EXPECT_EQ(zone.Object().ActiveSelf(), !granted) << "the zone waits while its car is out";
  EXPECT_EQ(m.pickupOffer.pickupPanel->ActiveSelf(), !granted);
  if (!granted) return;
  // Car3 maps to template index 2, as the templates count from 0. The name is compared by its
  // start only, which allows for a suffix on the spawned copy.
  EXPECT_EQ(PlayerSelection::selectedPlayerIndex, 2);
  EXPECT_EQ(m.bodies.spawnedMainCar->Name().rfind("Car2", 0), 0u)
      << m.bodies.spawnedMainCar->Name();
  EXPECT_EQ(m.bodies.spawnedMainCar->Position(), kCarDrop);
  EXPECT_FALSE(m.pickupOffer.vechiclePickupBtn->ActiveSelf());
}

INSTANTIATE_TEST_SUITE_P(
    Ends, OfferTable,
    ::testing::Values(
        OfferCase{"NoAdServiceDoesNothing", false, false, false, {}, false, false},
        OfferCase{
            "ReadyVideoGrantsAfterTheReward", true, true, false, {"ShowRewardedAD"}, false, true},
        OfferCase{"NoVideoShowsAnInterstitialAndGrants",
                  true,
                  false,
                  false,
                  {"ShowAdmobInterstitial"},
                  true,
                  false},
        OfferCase{"AdFreeGrantsAtOnce", true, true, true, {}, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PickupsWorld, TheAdFreeSettingSkipsTheOfferPanel) {
  InstallVideoAds();
  MainManager& m = Pickups();
  m.isWithOutAds = true;
  Zone(PickupCategory::Car2, kZoneAt);  // car template 1
  WalkTo(kZoneAt);
  // One click is enough here: the panel stays closed and the car is there without a second button.
  m.pickupOffer.UsePickupBtnClick();
  EXPECT_FALSE(m.pickupOffer.pickupPanel->ActiveSelf());
  ASSERT_TRUE(m.bodies.spawnedMainCar);
  EXPECT_EQ(PlayerSelection::selectedPlayerIndex, 1);
}

TEST_F(PickupsWorld, ACityCarReplacesTheCarThePlayerAlreadyHas) {
  // With no video ready the watch button grants at once, so the test needs no reward callback.
  InstallVideoAds().videoReady = false;
  MainManager& m = Pickups();
  m.TransformToCar(false);
  Ref<SceneObject> oldCar = m.bodies.spawnedMainCar;
  ASSERT_TRUE(oldCar);
  // The player gets out again but the first car stays in the scene, so there is something to
  // replace.
  m.showTpsFromCar(false);
  Zone(PickupCategory::Car3, kZoneAt);  // car template 2
  WalkTo(kZoneAt);

  m.pickupOffer.UsePickupBtnClick();
  m.pickupOffer.ShowVideoToEquipPickup();
  // The replaced car is gone only after this step, when the reference held here turns empty.
  world.Step(kStep);
  EXPECT_FALSE(oldCar);
  ASSERT_TRUE(m.bodies.spawnedMainCar);
  EXPECT_EQ(m.bodies.spawnedMainCar->Name().rfind("Car2", 0), 0u)
      << m.bodies.spawnedMainCar->Name();
  EXPECT_EQ(m.bodies.spawnedMainCar->Position(), kCarDrop);
  EXPECT_EQ(PlayerSelection::selectedPlayerIndex, 2);
  EXPECT_EQ(m.bodies.currentState, 1);
}

TEST_F(PickupsWorld, AVideoRewardAfterTheSceneIsGoneIsIgnored) {
  InstallVideoAds();
  MainManager& m = Pickups();
  Zone(PickupCategory::Car1, kZoneAt);
  WalkTo(kZoneAt);
  m.pickupOffer.ShowVideoToEquipPickup();
  // Fuel and nitro offers are requested as well, so reward callbacks of different parts are
  // involved when the scene goes.
  m.fuelHud.ShowRewardAdToIncreaseFuel();
  m.fuelHud.ShowRewardAdToIncreaseNos();
  world.Destroy(&m.Object());
  world.Step(kStep);
  ASSERT_FALSE(MainManager::instance);
  // The callback runs with the manager destroyed and the static instance empty, so it must notice
  // this and do nothing.
  video->Reward();
  EXPECT_EQ(PlayerSelection::selectedPlayerIndex, 0);
}

TEST_F(PickupsWorld, LeavingAPickedCityCarReturnsItsZone) {
  InstallVideoAds();
  MainManager& m = Pickups();
  PickupType& zone = Zone(PickupCategory::Car1, kZoneAt);
  WalkTo(kZoneAt);
  m.isWithOutAds = true;
  m.pickupOffer.UsePickupBtnClick();
  ASSERT_FALSE(zone.Object().ActiveSelf());
  // Moved well away from the zone, so the robot's position below shows that it steps out where the
  // car stands and not where the car was picked up.
  m.bodies.spawnedMainCar->SetPosition({60, 0, 5});
  world.Step(kStep);

  m.pickupOffer.OnLeaveVehiclePickupComplete(false);
  EXPECT_TRUE(zone.Object().ActiveSelf());
  EXPECT_EQ(m.bodies.currentState, 0);
  // The car is only switched off, not destroyed, and the manager still holds it.
  EXPECT_FALSE(m.bodies.spawnedMainCar->ActiveSelf());
  EXPECT_TRUE(robot->ActiveSelf());
  EXPECT_EQ(robot->Position(), (Vec3{60, 0, 5}));
  EXPECT_FALSE(m.pickupOffer.leaveVehicleBtn->ActiveSelf());
  EXPECT_TRUE(m.pickupOffer.robotBtnForVehicle->ActiveSelf());
  EXPECT_TRUE(m.bodies.tpsPlayerCanvas->ActiveSelf());
  EXPECT_FALSE(m.bodies.carCanvas->ActiveSelf());
}

}  // namespace
}  // namespace sc::game::testing
