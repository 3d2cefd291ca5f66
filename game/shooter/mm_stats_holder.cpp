/*
 * Keeps one holder of the match choices alive across scenes and offers the coin payout with its
 * on-screen count-up. Awake settles which copy stays before it builds the level records, so a
 * duplicate never builds any. SelectedLevel hands out a pointer into LevelsData, which lets a
 * caller change the stored record but is invalidated when BuildLevels refills the list.
 */
#include "game/shooter/mm_stats_holder.h"

#include "engine/core/format.h"
#include "engine/scene/runtime_services.h"
#include "game/common/pref_keys.h"
#include "game/shooter/shown_number.h"
#include "game/shooter/sound_handler_script.h"

namespace sc::game {

void MMStatsHolder::Awake() {
  if (Instance && Instance.Get() != this) {
    GetWorld().Destroy(&Object());
    return;
  }
  Instance = this;
  GetWorld().MarkPersistent(Object());
  BuildLevels();
}

void MMStatsHolder::OnDestroy() {
  // A duplicate being destroyed must not clear the reference to the holder that stays.
  if (Instance.Get() == this) Instance = nullptr;
}

void MMStatsHolder::BuildLevels() {
  LevelsData.clear();
  for (std::size_t i = 0; i < levelEnvIDs.size(); ++i) {
    // levelEnvIDs sets the number of levels; a missing entry in the other lists means 0 enemies or
    // a fixed count.
    int enemies = i < levelEnemies.size() ? levelEnemies[i] : 0;
    bool random = i < levelRandomEnemies.size() && levelRandomEnemies[i] != 0;
    LevelsData.emplace_back(sc::FormatInt(static_cast<long long>(i) + 1), levelEnvIDs[i], enemies,
                            random, LevelType::None);
  }
}

_LevelStats* MMStatsHolder::SelectedLevel() {
  if (selectedLevelID < 0 || selectedLevelID >= static_cast<int>(LevelsData.size())) {
    return nullptr;
  }
  return &LevelsData[static_cast<std::size_t>(selectedLevelID)];
}

void MMStatsHolder::AddTotalCoins(int amount, sc::Ref<sc::Text> achievedCoinsTM) {
  sc::Log::Info("T_TC ");
  sc::PreferenceStore& prefs = sc::GetPrefs(GetWorld());
  constexpr std::string_view kCoins = PrefKey("haveCoins").name;
  prefs.SetInt(kCoins, prefs.GetInt(kCoins) + amount);
  StartRoutine(CountCoinsUp(amount, std::move(achievedCoinsTM)));
}

void MMStatsHolder::ReductAmountM(int amount_, sc::Ref<sc::Text> achievedCoinsTM_) {
  StartRoutine(CountCoinsUp(amount_, std::move(achievedCoinsTM_)));
}

sc::Routine CountCoinsUp(int amount, sc::Ref<sc::Text> text) {
  int step = amount / 10;
  if (amount > 0 && step == 0) {
    if (text) text->SetText(sc::FormatInt(ShownNumber(*text) + amount));
    co_return;
  }
  // For 2400 the step is 240 and the text grows ten times. For 0 or less the loop never runs and
  // the text stays.
  for (int total = 0; total < amount; total += step) {
    sc::Log::Info("T_TC IN");
    co_await sc::WaitForSecondsRealtime(0.05);
    if (text) text->SetText(sc::FormatInt(ShownNumber(*text) + step));
    if (SoundHandlerScript* sounds = SoundHandlerScript::Insatnce.Get()) sounds->CoinsAdOnSFX();
  }
}

}  // namespace sc::game
