/*
 * Compares stored driving totals with each row's target and lets the player claim a coin reward
 * for each row that reached it. Opening the panel first marks completed rows, then draws them; the
 * drawing relies on those marks. A claim writes a status into the preference store, and that
 * status, not the row, remembers that the reward was taken.
 */
#include "game/economy/hr_achievement_handler.h"

#include "engine/core/format.h"
#include "engine/scene/runtime_services.h"
#include "game/common/player_pref_handler.h"
#include "game/common/pref_keys.h"
#include "game/common/shown.h"
#include "game/common/wallet.h"

namespace sc::game {

void HR_AchievementHandler::OnEnable() {
  CheckAchievementsStatus();
  InitAchievements();
}

int HR_AchievementHandler::Total(AchievementType type) {
  const sc::PreferenceStore& prefs = sc::GetPrefs(GetWorld());
  switch (type) {
    case AchievementType::Distance:
      return PlayerPrefHandler::GetTotalDistanceCovered(prefs);
    case AchievementType::NearMiss:
      return PlayerPrefHandler::GetTotalNearMiss(prefs);
    case AchievementType::Score:
      return PlayerPrefHandler::GetTotalScore(prefs);
  }
  return 0;
}

// A stored status of 1 means claimed. The key depends only on type and level, so two rows sharing
// both would also share one claim.
bool HR_AchievementHandler::Claimed(const HR_Achievement& row) {
  const sc::PreferenceStore& prefs = sc::GetPrefs(GetWorld());
  const int level = row.achievementLevel;
  switch (row._type) {
    case AchievementType::Distance:
      return PlayerPrefHandler::GetTotalDistanceCoveredStatus(prefs, level) == 1;
    case AchievementType::NearMiss:
      return PlayerPrefHandler::GetTotalNearMissStatus(prefs, level) == 1;
    case AchievementType::Score:
      return PlayerPrefHandler::GetTotalScoreStatus(prefs, level) == 1;
  }
  return false;
}

// Only ever sets the flag: a row already marked completed stays so. Reaching the target exactly
// counts, so a total of 1000 completes a row with maxValue 1000.
void HR_AchievementHandler::CheckAchievementsStatus() {
  for (HR_Achievement& row : _achievements) {
    if (Total(row._type) >= row.maxValue) row.isCompleted = true;
  }
}

void HR_AchievementHandler::InitAchievements() {
  for (HR_Achievement& row : _achievements) {
    if (row._slider) row._slider->maxValue = static_cast<float>(row.maxValue);
    // A row is in one of three states: unfinished (no tick, button off), completed but unclaimed
    // (no tick, button on), or claimed (tick, button off).
    const bool claimed = row.isCompleted && Claimed(row);
    if (row.tick) row.tick->SetActive(claimed);
    if (row.claimBtn) row.claimBtn->SetInteractable(row.isCompleted && !claimed);
    if (!row._slider) continue;
    // A completed row shows a full bar instead of its real total: 1200 against a target of 1000 is
    // drawn as 1000.
    row._slider->SetValue(static_cast<float>(row.isCompleted ? row.maxValue : Total(row._type)));
  }
}

void HR_AchievementHandler::OnClaimReward(int _achievementIndex) {
  // The negative test comes before the cast, which would turn -1 into a huge unsigned index.
  if (_achievementIndex < 0 || static_cast<size_t>(_achievementIndex) >= _achievements.size()) {
    return;
  }
  HR_Achievement& row = _achievements[static_cast<size_t>(_achievementIndex)];
  // A second tap (or a call from a script) must not pay the same row twice.
  if (!row.isCompleted || Claimed(row)) return;
  sc::PreferenceStore& prefs = sc::GetPrefs(GetWorld());
  switch (row._type) {
    case AchievementType::Distance:
      PlayerPrefHandler::SetTotalDistanceCoveredStatus(prefs, row.achievementLevel, 1);
      break;
    case AchievementType::NearMiss:
      PlayerPrefHandler::SetTotalNearMissStatus(prefs, row.achievementLevel, 1);
      break;
    case AchievementType::Score:
      PlayerPrefHandler::SetTotalScoreStatus(prefs, row.achievementLevel, 1);
      break;
  }
  if (row.claimBtn) row.claimBtn->SetInteractable(false);
  if (row.tick) row.tick->SetActive(true);
  std::string_view cash = PrefKey("CashEarned").name;
  // A wallet with no stored value counts as 500, so a first reward of 200 stores 700.
  prefs.SetInt(cash, SaturatingAdd(prefs.GetInt(cash, 500), row.rewardAmount));
  SetShown(rewardPanel, true);
  if (rewardText) {
    rewardText->SetText("You have Earned " + sc::FormatInt(row.rewardAmount) + " Coins");
  }
}

}  // namespace sc::game
