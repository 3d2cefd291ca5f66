/*
 * Prepares the scene for the stored level, then runs two independent timers: a per-frame countdown
 * that rings the phone and a looping routine that shows an ad. Awake reads level and mode first,
 * because the set-up in Start depends on both. Ringing stops the countdown; `declineCall` or
 * `Activatecall` starts it again. `Activatecall` also sets `PlayerBroScene`, which decides the
 * scene that `acceptCall` plays.
 */
#include "game/gang_city/game_manager.h"

#include <string>

#include "engine/core/world.h"
#include "game/ads/ads_manager.h"
#include "game/ads/main_ads.h"
#include "game/common/preferences.h"
#include "game/common/shown.h"
#include "game/gang_city/level_stats.h"
#include "game/menus/sounds_manager.h"

namespace sc::game {

namespace {

constexpr int kLevelMode = 3;
constexpr float kCallSeconds = 15;
constexpr float kDeclinedCallSeconds = 20;
constexpr float kAdCycleSeconds = 60;
constexpr float kLowMusic = 0.2f;
constexpr int kCoinsForVideo = 500;
const char* const kAdCountdown[] = {
    "<color=#FF0000>AD</color> is loading in 3s", "<color=#FF0000>AD</color> is loading in 2s",
    "<color=#FF0000>AD</color> is loading in 1s", "<color=#FF0000>AD</color> is loading in 0s"};

// Gives null for an index outside the list, so callers skip a stored level that has no entry. The
// cast drops const, but the callers here take the result as a pointer to const.
template <class T>
T* At(const std::vector<T>& items, int index) {
  if (index < 0 || index >= static_cast<int>(items.size())) return nullptr;
  return const_cast<T*>(&items[static_cast<size_t>(index)]);
}

}  // namespace

void GameManager::SetMusicVolume(float volume) {
  SoundsManager* sounds = SoundsManager::instance.Get();
  if (sounds && sounds->musicSource) sounds->musicSource->volume = volume;
}

void GameManager::Awake() {
  auto prefs = Preferences::Instance(GetWorld());
  level_ = prefs->Level();
  mode_ = prefs->Mode();
}

void GameManager::Start() {
  instance = this;
  time = kCallSeconds;
  StartLevel();
  SoundsManager* sounds = SoundsManager::instance.Get();
  if (sounds && sounds->musicSource) {
    if (sc::SceneObject* parent = sounds->musicSource->Object().Parent()) parent->SetActive(true);
  }
}

void GameManager::OnDestroy() {
  // Another manager may have taken over `instance` by now; clearing it regardless would drop the
  // live one.
  if (instance.Get() == this) instance = nullptr;
}

LevelStats* GameManager::StatsOf(int level) const {
  const sc::Ref<sc::SceneObject>* root = At(_LevelStats, level);
  if (!root || !*root) return nullptr;
  return (*root)->GetComponent<LevelStats>();
}

void GameManager::StartLevel() {
  if (mode_ == kLevelMode) return;
  StartRoutine(InterstitialCycle());
  if (level_ == 2) {
    LevelStats* stats = StatsOf(2);
    if (!stats) return;
    SetShownAll(stats->DisableObject, false);
    SetMusicVolume(kLowMusic);
    // An intro with no recorded length counts as 0 seconds; `LevelTwoIntro` still adds its own
    // waits of 3 and 2 seconds.
    EnableObjects(stats->scenesTime.empty() ? 0.0f : stats->scenesTime[0]);
  } else if (level_ == 1) {
    LevelStats* stats = StatsOf(1);
    if (!stats) return;
    if (_Player && stats->PlayerspawnPoints) {
      _Player->SetPosition(stats->PlayerspawnPoints->Position());
    }
    SetShown(ObjectivePanel, true);
    SetMusicVolume(kLowMusic);
    if (ObjectiveText) ObjectiveText->SetText(stats->missionObject);
  } else if (level_ == 0) {
    SetMusicVolume(kLowMusic);
    Invoke("MusicSlow", 0.5f);
  }
}

// A pop-up open at the 60-second mark skips the whole cycle rather than waiting for it to
// close, so an ad never lands on top of a conversation.
sc::Routine GameManager::InterstitialCycle() {
  while (true) {
    co_await sc::WaitForSeconds(kAdCycleSeconds);
    if (offAllPopUp) continue;
    SetShown(AdShowPanel, true);
    // Four lines at one second each put the ad 64 seconds after the cycle began; a skipped cycle
    // takes only the 60.
    for (const char* line : kAdCountdown) {
      if (AdShowText) AdShowText->SetText(line);
      co_await sc::WaitForSeconds(1);
    }
    SetShown(AdShowPanel, false);
    if (MainAds* ads = GetWorld().FindFirstOfType<MainAds>()) ads->ShowInterstitial();
  }
}

void GameManager::Update() {
  if (mode_ == kLevelMode || !countDown) return;
  // The ring comes one frame after `time` runs out: 0.01 left less a 0.02 step gives -0.01, and
  // the next Update takes the other branch.
  if (time > 0) {
    time -= GetWorld().Time().DeltaTime();
  } else {
    activeCall();
  }
}

void GameManager::AddCoins() {
  auto prefs = Preferences::Instance(GetWorld());
  prefs->Score(prefs->Score() + kCoinsForVideo);
  SetShown(AdShowPanel, false);
}

void GameManager::CoinsRewardVideo() {
  AdsManager* ads = AdsManager::instance.Get();
  if (!ads) return;
  // The reward callback can run after this manager is gone, so it holds a Ref to test instead of a
  // bare `this`.
  sc::Ref<GameManager> self(this);
  ads->ShowRewardedAD([self] {
    if (self) self->AddCoins();
  });
}

void GameManager::AddGrenadeCount() {
  if (grenadeThrowUI) grenadeThrowUI->AddGrenade(1);
}

void GameManager::MusicSlow() { SetMusicVolume(kLowMusic); }
void GameManager::TimeScaleBecomeOne() { GetWorld().Time().SetTimeScale(1); }
void GameManager::TimeScale() { GetWorld().Time().SetTimeScale(1); }

void GameManager::activeCall() {
  if (const std::string* title = At(phoneAllTitle, level_); title && phoneCallTitle) {
    phoneCallTitle->SetText(*title);
  }
  if (const std::string* text = At(phoneAllLevels, level_); text && phoneCallDescription) {
    phoneCallDescription->SetText(*text);
  }
  SetShown(phoneCallPanel, true);
  // Without this, `time` stays at or below 0 and Update would open the panel again each frame.
  countDown = false;
}

// Leaves `time` as it is: once an earlier call has run it down, the next Update rings at once,
// while a fresh scene still waits the 15 seconds set in Start.
void GameManager::Activatecall() {
  countDown = true;
  PlayerBroScene = true;
}

void GameManager::declineCall() {
  SetShown(phoneCallPanel, false);
  time = kDeclinedCallSeconds;
  countDown = true;
}

void GameManager::activeLevel() {
  SetShownAll(allLevels, false);
  if (const sc::Ref<sc::SceneObject>* root = At(allLevels, level_)) SetShown(*root, true);
}

void GameManager::PoliceEscapeFun() {
  GetWorld().Time().SetTimeScale(0);
  if (RewardAndGrenade) RewardAndGrenade->SetText("WATCH THE REWARDED VIDEO \n LEAVE ME ALONE");
  SetShown(rewardPannel, true);
  if (watchRewardBtn) watchRewardBtn->RemoveAllListeners();
}

}  // namespace sc::game
