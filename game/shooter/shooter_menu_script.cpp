#include "game/shooter/shooter_menu_script.h"

#include "engine/core/format.h"
#include "engine/scene/runtime_services.h"
#include "game/common/pref_keys.h"
#include "game/shooter/mm_stats_holder.h"

namespace sc::game {

namespace {

const char* ModeName(int mode) {
  switch (mode) {
    case 1:
      return "TEAM DEATHMATCH";
    case 2:
      return "FREE FOR ALL";
    default:
      return "SOLO";
  }
}

}  // namespace

void ShooterMenuScript::Start() {
  if (coinsText) {
    int coins = sc::GetPrefs(GetWorld()).GetInt(PrefKey("haveCoins").name);
    coinsText->SetText("COINS " + sc::FormatInt(coins));
  }
  ShowChoice();
}

void ShooterMenuScript::ChooseMode(int mode) {
  MMStatsHolder* stats = MMStatsHolder::Instance.Get();
  if (!stats || mode < 0 || mode > 2) return;
  stats->selectedMode = mode;
  ShowChoice();
}

void ShooterMenuScript::ChooseLevel(int level) {
  MMStatsHolder* stats = MMStatsHolder::Instance.Get();
  if (!stats || level < 0 || level >= static_cast<int>(stats->LevelsData.size())) return;
  stats->selectedLevelID = level;
  ShowChoice();
}

void ShooterMenuScript::ShowChoice() {
  MMStatsHolder* stats = MMStatsHolder::Instance.Get();
  if (!choiceText || !stats) return;
  std::string line = ModeName(stats->selectedMode);
  if (stats->selectedMode == 0) line += "  LEVEL " + sc::FormatInt(stats->selectedLevelID + 1);
  choiceText->SetText(line);
}

}  // namespace sc::game
