/*
 * Runs the gang city's menu and pause buttons, its first-start screens and its coin rewards. Start
 * picks the spinner or the canvas, sets up the audio and only then starts the music. Buttons reach
 * the other methods directly; the two video buttons go through AdsManager, whose callback pays
 * into Preferences.Score. Pause stops the world's time scale, and Resume, Home, RestartGame and
 * TimeScale set it back to 1. Device, tween service, ads manager and sounds may each be absent,
 * and the step that needs them is then skipped.
 */
#include "game/menus/gang_main_menu.h"

#include "engine/anim/tween_service.h"
#include "engine/platform/device.h"
#include "engine/prefs/preference_store.h"
#include "engine/scene/runtime_services.h"
#include "game/ads/ads_manager.h"
#include "game/common/pref_keys.h"
#include "game/common/preferences.h"
#include "game/common/shown.h"
#include "game/common/wallet.h"
#include "game/menus/sounds_manager.h"

namespace sc::game {

namespace {

// These flags live in the preference store, so they hold across runs: 0 or absent means the step
// has not happened yet.
constexpr std::string_view kOpened = PrefKey("isOpenTrue").name;
constexpr std::string_view kPlayOnce = PrefKey("PlayOnce").name;
constexpr std::string_view kFirstTime = PrefKey("firstTime").name;
constexpr float kFirstMusicVolume = 0.55f;
constexpr float kFirstSoundVolume = 0.8f;
constexpr int kBonusCoins = 1000;
constexpr int kVideoCoins = 500;
constexpr float kCountUpSeconds = 3;

sc::Device* DeviceOf(sc::World& world) { return world.GetService<sc::Device>(); }

}  // namespace

// The key is looked up once here because Update asks for it every frame.
void MainMenu::Awake() { space_ = sc::GetInput(GetWorld()).FindKey("Space"); }

void MainMenu::Start() {
  FirstStartScreens();
  sc::PreferenceStore& prefs = sc::GetPrefs(GetWorld());
  if (!isMainMenu) prefs.SetInt(kFirstTime, 1);
  if (sc::Device* device = DeviceOf(GetWorld())) device->SetScreenNeverSleeps(true);
  instance = this;
  // The switches and first volumes are set before the music below starts, so it does not begin
  // with the old settings.
  FirstRunAudio();
  PlayGangSound(Audio_Type::BGmm);
}

void MainMenu::FirstStartScreens() {
  sc::PreferenceStore& prefs = sc::GetPrefs(GetWorld());
  if (prefs.GetInt(kOpened, 0) == 0) {
    SetShown(spinner, true);
    SetShown(Main_MenuCanvas, false);
    // The flag is written before the spinner ends, so a start cut short still counts as the first
    // one.
    prefs.SetInt(kOpened, 1);
    // Nothing else brings the canvas back, so the spinner hands over once its intro ends.
    StartRoutine(HandOverToMenu());
  } else if (spinner) {
    // Later starts skip the spinner. In a scene that has no spinner the canvas is left as it is.
    SetShown(spinner, false);
    SetShown(Main_MenuCanvas, true);
  }
}

sc::Routine MainMenu::HandOverToMenu() {
  // The wait runs in real time, so a time scale of 0 does not hold the spinner up.
  co_await sc::WaitForSecondsRealtime(spinnerSeconds);
  SetShown(spinner, false);
  SetShown(Main_MenuCanvas, true);
}

void MainMenu::FirstRunAudio() {
  Preferences::Instance(GetWorld())->Music(1);
  Preferences::Instance(GetWorld())->Sound(1);
  sc::PreferenceStore& prefs = sc::GetPrefs(GetWorld());
  // The volumes are written only once; repeating this on every start would overwrite what the
  // player has chosen since.
  if (prefs.GetInt(kPlayOnce, 0) != 0) return;
  Preferences::Instance(GetWorld())->MusicVolume(kFirstMusicVolume);
  Preferences::Instance(GetWorld())->SoundVolume(kFirstSoundVolume);
  prefs.SetInt(kPlayOnce, 1);
}

// A desktop build locks the cursor in play; holding Space gives it back.
void MainMenu::Update() {
  if (!sc::GetInput(GetWorld()).GetKey(space_)) return;
  if (sc::Device* device = DeviceOf(GetWorld())) {
    device->SetCursorLocked(false);
    device->SetCursorVisible(true);
  }
}

void MainMenu::SelectMode(int i) { Preferences::Instance(GetWorld())->Mode(i); }

void MainMenu::Pause() {
  PlayGangSound(Audio_Type::SoundBackScene);
  GetWorld().Time().SetTimeScale(0);
}

void MainMenu::Resume() {
  GetWorld().Time().SetTimeScale(1);
  PlayGangSound(Audio_Type::SoundNextScene);
}

void MainMenu::Home() {
  // Time may still be stopped by Pause, so it is set running before the loading screen comes up.
  // RestartGame does the same.
  GetWorld().Time().SetTimeScale(1);
  SetShown(FakeHome, true);
}

void MainMenu::RestartGame() {
  GetWorld().Time().SetTimeScale(1);
  SetShown(Fakegame, true);
}

void MainMenu::ExitGame() {
  PlayGangSound(Audio_Type::SoundBackScene);
  if (sc::Device* device = DeviceOf(GetWorld())) device->Quit();
}

void MainMenu::WatchVideoForCoin() {
  if (!AdsManager::instance) return;
  // The video can end after this menu is gone; the reference then reads as empty and the callback
  // does nothing.
  sc::Ref<MainMenu> self(this);
  AdsManager::instance->ShowRewardedAD([self] {
    if (self) self->ShowReward();
  });
}

void MainMenu::ShowReward() {
  auto prefs = Preferences::Instance(GetWorld());
  // The full bonus is paid before the count-up, which is only display: a score of 200 becomes 1200
  // at once, even if the animation never finishes.
  prefs->Score(SaturatingAdd(prefs->Score(), kBonusCoins));
  SetShown(RewardedPanel, true);
  // The tween reads its value from this field, so a second reward must start from 0 and not from
  // the 1000 left by the last.
  tempCountToBonus = 0;
  if (counterAudio) {
    // The counting sound loops for the length of the count, and OnComplete stops it.
    counterAudio->loop = true;
    counterAudio->Play();
  }
  sc::TweenService* tweens = sc::GetTweens(GetWorld());
  if (!tweens) return;
  sc::Ref<MainMenu> self(this);
  tweens
      ->To<int>(
          Object(), [self] { return self ? self->tempCountToBonus : 0; },
          [self](int v) {
            if (!self) return;
            self->tempCountToBonus = v;
            if (self->BonusRewardText) self->BonusRewardText->SetText(std::to_string(v));
          },
          kBonusCoins, kCountUpSeconds)
      .SetEase(sc::Ease::Linear)
      .OnComplete([self] {
        if (!self) return;
        if (self->BonusRewardText) self->BonusRewardText->SetText("You got 1000 Coins");
        if (self->counterAudio) self->counterAudio->Stop();
      });
}

void MainMenu::WatchRewardedVideo() {
  PlayGangSound(Audio_Type::SoundBackScene);
  StartRoutine(RewardedVideoAfterClick());
}

sc::Routine MainMenu::RewardedVideoAfterClick() {
  co_await sc::WaitForSeconds(1);
  // The ads manager is looked up after the wait, not at the click, because it can come or go
  // during that second.
  if (!AdsManager::instance) co_return;
  sc::Ref<MainMenu> self(this);
  AdsManager::instance->ShowRewardedAD([self] {
    if (self) self->RewardCoins();
  });
}

void MainMenu::RewardCoins() {
  auto prefs = Preferences::Instance(GetWorld());
  // This button pays 500 without a panel or a count-up, unlike ShowReward with its 1000. The sum
  // stops at the int limit.
  prefs->Score(SaturatingAdd(prefs->Score(), kVideoCoins));
}

void MainMenu::OnCloseReward() { SetShown(mainMenu, true); }

void MainMenu::SettingPref() { sc::GetPrefs(GetWorld()).SetInt(kFirstTime, 1); }

void MainMenu::RateUs() {
  PlayGangSound(Audio_Type::SoundBackScene);
  // The two parts are joined with nothing between them, so storePagePrefix has to end exactly
  // where the identifier begins.
  OpenPage(storePagePrefix + appIdentifier);
}

void MainMenu::MoreGames() {
  PlayGangSound(Audio_Type::SoundBackScene);
  OpenPage(developerPage);
}

void MainMenu::CP(const std::string& link) { OpenPage(link); }

void MainMenu::OpenPage(const std::string& address) {
  if (sc::Device* device = DeviceOf(GetWorld())) device->OpenURL(address);
}

void MainMenu::ClickSound() { PlayGangSound(Audio_Type::SoundBackScene); }

void MainMenu::TimeScale() { GetWorld().Time().SetTimeScale(1); }

void MainMenu::CheckInternetConnection() {
  sc::Device* device = DeviceOf(GetWorld());
  if (!device) return;
  // The popup is also hidden again when a network is reachable, so the same call serves to open
  // and to dismiss it.
  SetShown(InternetPopup, device->Reachability() == sc::NetworkReachability::NotReachable);
}

void MainMenu::StopMenuMusic() {
  SoundsManager* sounds = SoundsManager::instance.Get();
  if (sounds && sounds->musicSource) sounds->musicSource->Stop();
}

}  // namespace sc::game
