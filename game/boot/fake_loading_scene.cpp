#include "game/boot/fake_loading_scene.h"

#include "game/ads/ads_manager.h"
#include "game/boot/scene_switch.h"

namespace sc::game {
namespace {

constexpr float kFillPerSecond = 0.2f;
// As FakeLoading: a sum of frame times this close to 1 is a full bar.
constexpr float kFullTolerance = 1e-5f;

}  // namespace

void FakeLoadingScene::OnEnable() {
  GetWorld().Time().SetTimeScale(1);
  SetFill(0);
  if (AdsManager::instance) AdsManager::instance->ShowRectBanner();
}

void FakeLoadingScene::Update() {
  if (fill_ < 1) SetFill(fill_ + kFillPerSecond * GetWorld().Time().DeltaTime());
  if (fill_ < 1 || oneTime) return;
  if (AdsManager::instance) AdsManager::instance->HideRectBanner();
  LoadSceneByName(GetWorld(), sceneName);
  oneTime = true;
}

void FakeLoadingScene::SetFill(float fill) {
  fill_ = fill >= 1 - kFullTolerance ? 1.0f : fill;
  if (filBar) filBar->fillAmount = fill_;
}

}  // namespace sc::game
