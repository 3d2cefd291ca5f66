// Pause, restart, the way home, ads, analytics and fades; and the small helper components.
#include "engine/anim/animator.h"
#include "engine/audio/audio_service.h"
#include "game/ads/ads_manager.h"
#include "game/boot/fake_loading.h"
#include "game/common/shown.h"
#include "game/robot_city/main_manager.h"
#include "game/robot_city/main_manager_parts.h"
#include "packages/weapon_launcher/weapon_system.h"

namespace sc::game {

namespace {

constexpr const char* kAllAudio = "All Audio Sources";

}  // namespace

void MainManager::Pause() {
  sc::pkg::SetShootingEnabled(GetWorld(), false);
  GetWorld().Time().SetTimeScale(0);
  SetShown(pausePanel, true);
  if (sc::SceneObject* audio = GetWorld().Find(kAllAudio)) {
    // Kept so that Resume switches on exactly the object silenced here, without a second search by
    // name.
    tempAudio = audio;
    audio->SetActive(false);
  }
  ShowInterstitial();
}

void MainManager::Resume() {
  GetWorld().Time().SetTimeScale(1);
  sc::pkg::SetShootingEnabled(GetWorld(), true);
  SetShown(pausePanel, false);
  // Empty when Pause found no audio object. Clearing the reference below also makes a repeated
  // Resume leave the audio alone.
  if (!tempAudio) return;
  tempAudio->SetActive(true);
  tempAudio = nullptr;
}

// Shared exit for Restart and Home. Both can be reached from a pause, so the time scale of 0 and
// the shooting lock are lifted before the loading screen shows.
void MainManager::LeaveTo(const char* sceneName) {
  GetWorld().Time().SetTimeScale(1);
  sc::pkg::SetShootingEnabled(GetWorld(), true);
  if (loading) {
    if (auto* screen = loading->GetComponent<FakeLoading>()) {
      // The destination is written before the screen is shown, so anything the screen does on
      // opening finds the scene name in place.
      screen->ScreenOrScene = false;
      screen->sceneName = sceneName;
    }
  }
  SetShown(loading, true);
  ShowInterstitial();
  // Set again after the ad call, so the scale ends at 1 whatever that call did to it.
  GetWorld().Time().SetTimeScale(1);
  if (auto* audio = GetWorld().GetService<sc::AudioService>()) audio->SetListenerVolume(1);
}

void MainManager::Restart() { LeaveTo("GamePlayNew"); }

void MainManager::Home() { LeaveTo("MAINMENU"); }

void MainManager::ShowInterstitial() {
  if (AdsManager::instance) AdsManager::instance->ShowAdmobInterstitial();
}

void MainManager::LogEvent(const std::string& abc) {
  if (AdsManager::instance) AdsManager::instance->LogEvent(abc);
}

void sendcallforfadein::offRobotControls() {
  if (MainManager::instance) SetShown(MainManager::instance->bodies.tpsPlayerControls, false);
}

void sendcallforfadein::sendcallforfadeintoManager() {
  // An animation event can fire while no MainManager lives; it is then ignored. Otherwise the fade
  // is started before the controls hidden by offRobotControls are shown again.
  if (!MainManager::instance) return;
  MainManager::instance->bodies.fadeIN();
  SetShown(MainManager::instance->bodies.tpsPlayerControls, true);
}

void TimeOn::OnEnable() { GetWorld().Time().SetTimeScale(1); }

}  // namespace sc::game
