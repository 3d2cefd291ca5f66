/*
 * Settles a finished match each time the screen is enabled: it copies the totals from the game
 * manager, fills the texts, pays the coins and adds the stars. The order matters, because Pay
 * reads RewardedAmount and the star rule reads the headshot total. Without a game manager the
 * totals keep their last values, 0 at first.
 */
#include "game/shooter/mission_failed_handler_script.h"

#include "engine/core/format.h"
#include "engine/scene/runtime_services.h"
#include "game/common/pref_keys.h"
#include "game/common/shown.h"
#include "game/shooter/game_manager_script.h"
#include "game/shooter/mm_stats_holder.h"
#include "game/shooter/sound_handler_script.h"
#include "game/shooter/time_calculator_script.h"

namespace sc::game {

void MissionFailedHandlerScript::OnEnable() {
  sc::PreferenceStore& prefs = sc::GetPrefs(GetWorld());
  if (prefs.GetInt(PrefKey("initialStoryData").name) == 0) SetShownAll(objToDisable, false);
  if (GameManagerScript* manager = GameManagerScript::Instance.Get()) {
    tKIlls_ = manager->totalKilledEnemies;
    tHeadshot_ = manager->totalHeadshot;
  }
  if (headshotTM) headshotTM->SetText(sc::FormatInt(tHeadshot_));
  if (totalKillTM) totalKillTM->SetText(sc::FormatInt(tKIlls_));
  if (timerTag) {
    if (TimeCalculatorScript* clock = GetWorld().FindFirstOfType<TimeCalculatorScript>(true)) {
      timerTag->SetText(clock->Shown());
    }
  }
  // With the default multipliers, 3 kills and 2 headshots give 3 * 400 + 2 * 600 = 2400 coins.
  RewardedAmount = tKIlls_ * killMultiplier + tHeadshot_ * headshotMultiplier;
  Pay();
  MMStatsHolder* stats = MMStatsHolder::Instance.Get();
  // Without a holder the level counts as 0, which earns 2 stars.
  obtainedStars += StarsEarned(stats ? stats->selectedLevelID : 0, tHeadshot_);
  if (starsTM) starsTM->SetText(sc::FormatInt(obtainedStars));
  if (SoundHandlerScript* sounds = SoundHandlerScript::Insatnce.Get()) sounds->TriggerWinLoss(1);
  SetShownAll(objDisableOnStart, false);
}

void MissionFailedHandlerScript::Pay() {
  sc::Log::Info("T_TC ");
  sc::PreferenceStore& prefs = sc::GetPrefs(GetWorld());
  constexpr std::string_view kCoins = PrefKey("haveCoins").name;
  // The balance is stored before the count-up starts, so it doesn't depend on the animation
  // finishing.
  prefs.SetInt(kCoins, prefs.GetInt(kCoins) + RewardedAmount);
  StartRoutine(CountCoinsUp(RewardedAmount, achievedCoinsTM));
}

}  // namespace sc::game
