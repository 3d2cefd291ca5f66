// MainManager: vehicle pickups. The first vehicle comes from a zone of the start area; city
// cars stand in zones that hand them out for a rewarded video, and a picked city car can be
// returned to its zone.
#include "game/ads/ads_manager.h"
#include "game/common/shown.h"
#include "game/menus/player_selection.h"
#include "game/robot_city/main_manager.h"
#include "game/robot_city/scene_data.h"

namespace sc::game {

namespace {

// Null stands for both an empty reference and an object without children, so callers test one
// pointer before they touch the child.
sc::SceneObject* FirstChild(const sc::Ref<sc::SceneObject>& object) {
  return object && object->ChildCount() > 0 ? object->Child(0) : nullptr;
}

}  // namespace

// The controller is looked up afresh on each call, so the answer follows whatever spawnedMainCar
// refers to now. Null means no car, or a car without that component.
CityCarController* MainManager::PlayerCar() const {
  return spawnedMainCar ? spawnedMainCar->GetComponent<CityCarController>() : nullptr;
}

// CityCarIndex splits the categories: 0 or more is a city car and gets its picture, while a
// negative index lights the first child of the use button instead. Without a current pickup
// nothing changes.
void MainManager::SetPickupStats() {
  const PickupType* type = _pickupType.Get();
  if (!type) return;
  if (pickupDescription) pickupDescription->SetText(type->description);
  if (CityCarIndex(type->_pickupCategory) >= 0) {
    if (pickupImage) pickupImage->SetSprite(type->carImageRen);
  } else if (sc::SceneObject* marker = FirstChild(usePickupBtn)) {
    marker->SetActive(true);
  }
}

void MainManager::UsePickupBtnClick() {
  const PickupType* type = _pickupType.Get();
  if (!type) return;  // no zone visited yet
  switch (type->_pickupCategory) {
    case PickupCategory::DefaultVehicle:
      // The reference is emptied together with the destroy, so a later check finds no default car.
      if (spawnedDefaultCar) GetWorld().Destroy(spawnedDefaultCar.Get());
      spawnedDefaultCar = nullptr;
      ShowInterstitial();
      SetShown(usePickupBtn, false);
      TransformToCarFirstScene(type->spawnPoint.Get(), false);
      startMissionTime = true;
      SetShown(pickupPanel, false);
      if (firstSceneCarSelectionObj) {
        // Hidden before it is destroyed, so it leaves the view without depending on when the
        // destroy takes effect.
        firstSceneCarSelectionObj->SetActive(false);
        GetWorld().Destroy(firstSceneCarSelectionObj.Get());
      }
      ShowBarOf(coinsText, true);
      return;
    case PickupCategory::LeaveVehicle:
      ShowInterstitial();
      SetShown(usePickupBtn, false);
      TransformToCarFirstScene(type->spawnPoint.Get(), false);
      SetShown(pickupPanel, false);
      return;
    default:
      // The offer panel is skipped when isWithOutAds is set, because ShowVideoToEquipPickup then
      // goes straight to the reward.
      if (isWithOutAds) {
        ShowVideoToEquipPickup();
        return;
      }
      SetShown(usePickupBtn, false);
      SetShown(pickupPanel, true);
      return;
  }
}

void MainManager::ShowVideoToEquipPickup() {
  AdsManager* ads = AdsManager::instance.Get();
  if (!ads) return;
  if (isWithOutAds) {
    GivePickupReward();
    return;
  }
  // With no rewarded video ready, an interstitial is requested instead and the reward follows at
  // once, so a missing video does not block the pickup.
  if (!ads->isAdmobRewardedVideoAvailable()) {
    ads->ShowAdmobInterstitial();
    GivePickupReward();
    return;
  }
  // The reward may come after this scene is gone; the reference then reads as empty.
  sc::Ref<MainManager> self(this);
  ads->ShowRewardedAD([self] {
    if (self) self->GivePickupReward();
  });
}

void MainManager::GivePickupReward() {
  SetShown(vechiclePickupBtn, false);
  SetShown(pickupPanel, false);
  if (firstSceneCarSelectionObj) {
    firstSceneCarSelectionObj->SetActive(false);
    GetWorld().Destroy(firstSceneCarSelectionObj.Get());
  }
  startMissionTime = true;
  // The pickup type is read when the reward arrives, not when the video was requested. A category
  // without a city-car index still closes the panel and sets startMissionTime, but brings no car.
  if (const PickupType* type = _pickupType.Get()) {
    if (const int car = CityCarIndex(type->_pickupCategory); car >= 0) {
      // Stored before the transform call, so code reached from that call already sees the new
      // index.
      PlayerSelection::selectedPlayerIndex = car;
      TransformToCarFirstScene(type->spawnPoint.Get(), true);
    }
  }
  SetShown(CurrentPickupOBJ, false);
}

void MainManager::noPickup() { ShowInterstitial(); }

void MainManager::OnLeaveVehiclePickupComplete(bool ad_call) {
  if (ad_call) ShowInterstitial();
  // Detached before the car is hidden and the robot moved, so neither change can reach the camera
  // through a parent.
  if (tpsPlayerCam) tpsPlayerCam->Object().SetParent(nullptr);
  fadeIN();
  SetShown(carCanvas, false);
  currentState = 0;
  DisableCanvases();
  SetShown(spawnedMainCar, false);
  const PickupType* type = _pickupType.Get();
  // Only a city-car pickup moves the robot to the car's pose; otherwise it reappears where it was
  // left. The robot is placed while still unshown by this method, so it does not appear first at
  // its old spot.
  if (type && CityCarIndex(type->_pickupCategory) >= 0 && spawnedMainCar && tpsPlayer) {
    tpsPlayer->SetPositionAndRotation(spawnedMainCar->Position(), spawnedMainCar->Rotation());
  }
  SetShown(tpsPlayer, true);
  if (vehicleCam) vehicleCam->SetEnabled(false);
  if (tpsPlayerCam) tpsPlayerCam->SetEnabled(true);
  EnabletpsPlayerCanvas();
  // Brings back the zone object that GivePickupReward hid when it handed out the car.
  SetShown(CurrentPickupOBJ, true);
  SetShown(leaveVehicleBtn, false);
  SetShown(robotBtnForVehicle, true);
}

}  // namespace sc::game
