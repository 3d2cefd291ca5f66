/*
 * Keeps both teams' scores, settles the match once and runs the player's respawn overlay. A
 * counted kill goes through a score method that adds it, redraws the text and calls
 * CheckGameWinScenario, which MyTimer also calls when its time is up. A scheduled result waits in
 * a routine before ShowResult fills the panel and freezes time. The respawn side is separate:
 * ActivateFader starts a countdown routine, while Update only drains the overlay image.
 */
#include "game/shooter/arena/my_game_manager.h"

#include <algorithm>

#include "engine/core/format.h"
#include "engine/scene/runtime_services.h"
#include "engine/scene/scene_manager.h"
#include "game/common/pref_keys.h"
#include "game/common/shown.h"
#include "game/shooter/arena/switch_between_guns.h"

namespace sc::game {

namespace {

// An index past the end of the list is skipped like an empty slot, so callers can loop over a list
// of another length.
void SetSprite(const std::vector<sc::Ref<sc::Image>>& images, std::size_t index,
               const std::string& sprite) {
  if (index < images.size() && images[index]) images[index]->SetSprite(sprite);
}

void SetText(const std::vector<sc::Ref<sc::Text>>& texts, std::size_t index,
             const std::string& text) {
  if (index < texts.size() && texts[index]) texts[index]->SetText(text);
}

}  // namespace

void MyGameManager::Awake() {
  Instance = this;
  // The menu's kill target; without a usable one the scene's own stands.
  sc::PreferenceStore& prefs = sc::GetPrefs(GetWorld());
  constexpr std::string_view kKills = PrefKey("NoOfKills").name;
  // A stored 0 or less is ignored too. This has to happen before Start, which already prints the
  // target in the score texts.
  if (prefs.HasKey(kKills) && prefs.GetInt(kKills) > 0) TotalKillsToScore = prefs.GetInt(kKills);
}

void MyGameManager::OnDestroy() {
  // A manager created later may have taken Instance over already; clearing it unchecked would drop
  // that one.
  if (Instance.Get() == this) Instance = nullptr;
}

void MyGameManager::Start() {
  // FaderTimer is itself counted down, so its full length is kept here for the next respawn.
  TempTimer = FaderTimer;
  if (FaderTimerText) FaderTimerText->SetText(sc::FormatInt(FaderTimer));
  ShowScore(BlueTeamScoreText, 0);
  ShowScore(RedTeamScoreText, 0);
  // The gun the next SwitchGuns call changes to: the first call picks 1, the second 0, then 1
  // again.
  gunindex = 1;
}

void MyGameManager::Update() {
  if (!IsRespawning || !RespawnImage) return;
  // At 0.25 per second a full image empties in 4 s, whatever FaderTimer is. The image's own
  // fillAmount carries the state from frame to frame.
  float fill = RespawnImage->fillAmount - kRespawnFillPerSecond * GetWorld().Time().DeltaTime();
  RespawnImage->SetFillAmount(fill);
  if (fill <= 0) IsRespawning = false;
}

void MyGameManager::ShowScore(const sc::Ref<sc::Text>& text, int kills) const {
  if (text) text->SetText(sc::FormatInt(kills) + "/" + sc::FormatInt(TotalKillsToScore));
}

void MyGameManager::UpdatePlayerScore() {
  if (isGameFinished) return;
  ++BlueTeamScoreCounter;
  ShowScore(BlueTeamScoreText, BlueTeamScoreCounter);
  CheckGameWinScenario();
}

void MyGameManager::UpdateEnemyScore() {
  if (isGameFinished) return;
  ++RedTeamScoreCounter;
  ShowScore(RedTeamScoreText, RedTeamScoreCounter);
  CheckGameWinScenario();
}

// While the clock runs, only reaching the target decides; each point is checked as it is added, so
// == cannot step past it. With the clock stopped, or no myTimer set, the present scores decide at
// once.
void MyGameManager::CheckGameWinScenario() {
  // Later kills stop here while the result waits: if blue gets to 10 first and red follows a
  // second later, blue still wins.
  if (isGameFinished || resultScheduled_) return;
  bool clockRunning = myTimer && myTimer->timerIsRunning;
  if (clockRunning) {
    if (BlueTeamScoreCounter == TotalKillsToScore) {
      ScheduleResult(true);
      myTimer->timerIsRunning = false;
    } else if (RedTeamScoreCounter == TotalKillsToScore) {
      ScheduleResult(false);
      myTimer->timerIsRunning = false;
    }
  } else {
    ScheduleResult(BlueTeamScoreCounter >= RedTeamScoreCounter);
  }
  if (WinningLosingText) {
    WinningLosingText->SetText(BlueTeamScoreCounter < RedTeamScoreCounter ? "Losing" : "Winning");
  }
}

void MyGameManager::ScheduleResult(bool win) {
  resultScheduled_ = true;
  StartRoutine(ResultAfterDelay(win));
}

sc::Routine MyGameManager::ResultAfterDelay(bool win) {
  co_await sc::WaitForSeconds(kResultDelay);
  ShowResult(win);
}

void MyGameManager::ShowResult(bool win) {
  isGameFinished = true;
  // The freeze has to come after the wait in ResultAfterDelay, which runs in scaled time and would
  // not end at scale 0.
  GetWorld().Time().SetTimeScale(0);
  if (BlueTeamFinalScoreText) BlueTeamFinalScoreText->SetText(sc::FormatInt(BlueTeamScoreCounter));
  if (RedTeamFinalScoreText) RedTeamFinalScoreText->SetText(sc::FormatInt(RedTeamScoreCounter));
  SetShown(GameWinPanel, true);
  const std::vector<std::string>& banners = win ? WinSprites : FailSprites;
  for (std::size_t i = 0; i < banners.size(); ++i) SetSprite(WinFail, i, banners[i]);
  for (std::size_t i = 0; i < Trophies.size(); ++i) {
    SetSprite(Trophies, i, win ? WinTrophy : FailTrophy);
  }
  SetText(RewardText, 0, win ? kWinnerReward : kLoserReward);
  SetText(RewardText, 1, win ? kLoserReward : kWinnerReward);
  if (ResultText) ResultText->SetText(win ? kWinWords : kLoseWords);
}

// A second death while a countdown runs starts the countdown again from its full length
// rather than running two countdowns against one counter.
void MyGameManager::ActivateFader() {
  if (counting_) {
    StopRoutine(countdown_);
    // The stopped routine never got to its own reset, so the full length is put back here.
    FaderTimer = TempTimer;
  }
  SetShown(Fader, true);
  if (RespawnImage) RespawnImage->SetFillAmount(1);
  IsRespawning = true;
  if (FaderTimerText) FaderTimerText->SetText(sc::FormatInt(FaderTimer));
  // Raised before the routine starts, so that a countdown with nothing to count cannot have its
  // own reset overwritten.
  counting_ = true;
  countdown_ = StartRoutine(RespawnCountdown());
}

// From 3 the text goes 2, 1, 0 at one-second steps; the 0 gives way to 3 in the same step, as the
// overlay goes and the counter is made ready for the next death.
sc::Routine MyGameManager::RespawnCountdown() {
  while (FaderTimer > 0) {
    co_await sc::WaitForSeconds(1);
    --FaderTimer;
    if (FaderTimerText) FaderTimerText->SetText(sc::FormatInt(FaderTimer));
  }
  FaderTimer = TempTimer;
  SetShown(Fader, false);
  if (FaderTimerText) FaderTimerText->SetText(sc::FormatInt(FaderTimer));
  counting_ = false;
  SetShown(PlayerControls, true);
}

void MyGameManager::SwitchGuns() {
  if (gunindex == 0 || gunindex == 1) {
    if (SwitchBetweenGuns* guns = SwitchBetweenGuns::Instance.Get()) guns->Change(gunindex);
  }
  // The index flips only at the end, so the button shown belongs to the gun just chosen.
  SetShownAll(GunButtons, false);
  if (gunindex >= 0 && gunindex < static_cast<int>(GunButtons.size())) {
    SetShown(GunButtons[gunindex], true);
  }
  gunindex = gunindex == 1 ? 0 : 1;
}

void MyGameManager::RestartAndNextButton() {
  GetWorld().Time().SetTimeScale(1);
  LoadBuildIndex(kRestartScene);
}

void MyGameManager::Home() { LoadBuildIndex(kHomeScene); }

// The result buttons ask for it; the switch waits for their click to end (the scene manager
// sees to that).
void MyGameManager::LoadBuildIndex(int buildIndex) {
  if (sc::SceneManager* scenes = sc::GetSceneManager(GetWorld())) scenes->LoadScene(buildIndex);
}

}  // namespace sc::game
