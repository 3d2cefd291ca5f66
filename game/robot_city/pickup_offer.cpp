/*
 * Acts on the zone held in the static _pickupType, and does nothing useful until one is set.
 * UsePickupBtnClick branches on its category: the first two put the player into a car at once,
 * while a city car opens the panel, or skips it when isWithOutAds is set. ShowVideoToEquipPickup
 * then leads to GivePickupReward, either directly or from the ad callback. The change of body is
 * done by m_.bodies; this part handles the buttons, the panel and the mission flag around it.
 * OnLeaveVehiclePickupComplete is the way back to the robot.
 */
#include "game/robot_city/pickup_offer.h"

#include "game/ads/ads_manager.h"
#include "game/common/shown.h"
#include "game/menus/player_selection.h"
#include "game/robot_city/main_manager.h"
#include "game/robot_city/scene_data.h"

namespace sc::game {

namespace {

// Gives null for an empty reference as well as for an object without children, so the caller has
// one result to test.
sc::SceneObject* FirstChild(const sc::Ref<sc::SceneObject>& object) {
  return object && object->ChildCount() > 0 ? object->Child(0) : nullptr;
}

}  // namespace

sc::PartRef<PickupOffer> PickupOffer::Live() {
  MainManager* m = MainManager::instance.Get();
  return m ? sc::PartRef<PickupOffer>(m, &m->pickupOffer) : nullptr;
}

void PickupOffer::Describe(sc::TypeBuilder<PickupOffer>& t) {
  t.Group("Vehicle pickups");
  SC_STATIC(t, _pickupType);
  SC_FIELD(t, CurrentPickupOBJ);
  SC_FIELD(t, usePickupBtn);
  SC_FIELD(t, pickupPanel);
  SC_FIELD(t, pickupDescription);
  SC_FIELD(t, pickupImage);
  SC_FIELD(t, vechiclePickupBtn);
  SC_FIELD(t, leaveVehicleBtn);
  SC_FIELD(t, robotBtnForVehicle);
  SC_OP(t, SetPickupStats);
  SC_OP(t, UsePickupBtnClick);
  SC_OP(t, ShowVideoToEquipPickup);
  SC_OP(t, GivePickupReward);
  SC_OP(t, CarSpawner);
  SC_OP(t, noPickup);
  SC_OP(t, OnLeaveVehiclePickupComplete);
}

void PickupOffer::SetPickupStats() {
  const PickupType* type = _pickupType.Get();
  if (!type) return;
  if (pickupDescription) pickupDescription->SetText(type->description);
  // The index is -1 for DefaultVehicle and LeaveVehicle, and Car1 (value 2) gives 0, so the test
  // has to be >= 0. The first two categories set no picture and activate the first child of the
  // use button instead.
  if (CityCarIndex(type->_pickupCategory) >= 0) {
    if (pickupImage) pickupImage->SetSprite(type->carImageRen);
  } else if (sc::SceneObject* marker = FirstChild(usePickupBtn)) {
    marker->SetActive(true);
  }
}

void PickupOffer::UsePickupBtnClick() {
  const PickupType* type = _pickupType.Get();
  if (!type) return;  // no zone visited yet
  switch (type->_pickupCategory) {
    case PickupCategory::DefaultVehicle:
      if (m_.bodies.spawnedDefaultCar) m_.GetWorld().Destroy(m_.bodies.spawnedDefaultCar.Get());
      // Cleared at once, so the same check in TransformToCarFirstScene finds no display car left
      // to destroy.
      m_.bodies.spawnedDefaultCar = nullptr;
      m_.ShowInterstitial();
      SetShown(usePickupBtn, false);
      m_.bodies.TransformToCarFirstScene(type->spawnPoint.Get(), false);
      m_.missionOffer.startMissionTime = true;
      SetShown(pickupPanel, false);
      if (m_.firstSceneCarSelectionObj) {
        m_.firstSceneCarSelectionObj->SetActive(false);
        m_.GetWorld().Destroy(m_.firstSceneCarSelectionObj.Get());
      }
      ShowBarOf(m_.coinsText, true);
      return;
    case PickupCategory::LeaveVehicle:
      m_.ShowInterstitial();
      SetShown(usePickupBtn, false);
      // False for adcar lets PlaceCar move the existing car to the spawn point instead of
      // replacing it; a car is spawned here only if none exists yet.
      m_.bodies.TransformToCarFirstScene(type->spawnPoint.Get(), false);
      SetShown(pickupPanel, false);
      return;
    default:
      if (m_.isWithOutAds) {
        ShowVideoToEquipPickup();
        return;
      }
      SetShown(usePickupBtn, false);
      SetShown(pickupPanel, true);
      return;
  }
}

void PickupOffer::ShowVideoToEquipPickup() {
  AdsManager* ads = AdsManager::instance.Get();
  if (!ads) return;
  if (m_.isWithOutAds) {
    GivePickupReward();
    return;
  }
  if (!ads->isAdmobRewardedVideoAvailable()) {
    // With no rewarded video available the vehicle is granted all the same, after a request for an
    // interstitial.
    ads->ShowAdmobInterstitial();
    GivePickupReward();
    return;
  }
  // The reward may come after this scene is gone; the reference then reads as empty.
  sc::Ref<MainManager> self(&m_);
  ads->ShowRewardedAD([self] {
    if (self) self->pickupOffer.GivePickupReward();
  });
}

void PickupOffer::GivePickupReward() {
  SetShown(vechiclePickupBtn, false);
  SetShown(pickupPanel, false);
  if (m_.firstSceneCarSelectionObj) {
    m_.firstSceneCarSelectionObj->SetActive(false);
    m_.GetWorld().Destroy(m_.firstSceneCarSelectionObj.Get());
  }
  m_.missionOffer.startMissionTime = true;
  if (const PickupType* type = _pickupType.Get()) {
    if (const int car = CityCarIndex(type->_pickupCategory); car >= 0) {
      // Must be set before the switch: PlaceCar picks its template through this index. Car3 has
      // value 4, so it selects template 2. True for adcar then makes PlaceCar drop the old car and
      // spawn the newly chosen one.
      PlayerSelection::selectedPlayerIndex = car;
      m_.bodies.TransformToCarFirstScene(type->spawnPoint.Get(), true);
    }
  }
  // The zone's object stays hidden while its car is out; OnLeaveVehiclePickupComplete shows it
  // again.
  SetShown(CurrentPickupOBJ, false);
}

void PickupOffer::noPickup() { m_.ShowInterstitial(); }

void PickupOffer::OnLeaveVehiclePickupComplete(bool ad_call) {
  if (ad_call) m_.ShowInterstitial();
  if (m_.bodies.tpsPlayerCam) m_.bodies.tpsPlayerCam->Object().SetParent(nullptr);
  m_.fadeIN();
  SetShown(m_.bodies.carCanvas, false);
  m_.bodies.currentState = 0;
  m_.bodies.DisableCanvases();
  SetShown(m_.bodies.spawnedMainCar, false);
  const PickupType* type = _pickupType.Get();
  // The car was hidden above but not destroyed, so its pose can still be read. After a city car
  // the robot takes over that pose; with the other categories it keeps its own. This comes before
  // the robot is shown, so it appears in the right place.
  if (type && CityCarIndex(type->_pickupCategory) >= 0 && m_.bodies.spawnedMainCar &&
      m_.bodies.tpsPlayer) {
    m_.bodies.tpsPlayer->SetPositionAndRotation(m_.bodies.spawnedMainCar->Position(),
                                                m_.bodies.spawnedMainCar->Rotation());
  }
  SetShown(m_.bodies.tpsPlayer, true);
  if (m_.bodies.vehicleCam) m_.bodies.vehicleCam->SetEnabled(false);
  if (m_.bodies.tpsPlayerCam) m_.bodies.tpsPlayerCam->SetEnabled(true);
  m_.bodies.EnabletpsPlayerCanvas();
  SetShown(CurrentPickupOBJ, true);
  SetShown(leaveVehicleBtn, false);
  SetShown(robotBtnForVehicle, true);
}

}  // namespace sc::game
