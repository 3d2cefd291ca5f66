/*
 * Passes the menu's choices to the persistent holder and redraws the choice line after each
 * accepted one. A choice out of range, or made while there is no holder, is ignored and leaves the
 * previous choice and the line as they were.
 */
#include "game/shooter/shooter_menu_script.h"

#include "engine/core/format.h"
#include "engine/scene/runtime_services.h"
#include "game/common/pref_keys.h"
#include "game/shooter/mm_stats_holder.h"

namespace sc::game {

void ShooterMenuScript::Start() {
  if (coinsText) {
    int coins = sc::GetPrefs(GetWorld()).GetInt(PrefKey("haveCoins").name);
    coinsText->SetText("COINS " + sc::FormatInt(coins));
  }
  // The holder outlives the menu scene, so a return visit shows the earlier choices.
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

void ShooterMenuScript::ChooseEnv(int env) {
  MMStatsHolder* stats = MMStatsHolder::Instance.Get();
  // The limit is this menu's own list of names, not a list in the holder.
  if (!stats || env < 0 || env >= static_cast<int>(envNames.size())) return;
  stats->selectedEnvID = env;
  ShowChoice();
}

// The mode buttons start the match at once, so the line shows the two standing choices.
void ShooterMenuScript::ShowChoice() {
  MMStatsHolder* stats = MMStatsHolder::Instance.Get();
  if (!choiceText || !stats) return;
  // Level ids start at 0, so id 0 reads "SOLO LEVEL 1".
  std::string line = "SOLO LEVEL " + sc::FormatInt(stats->selectedLevelID + 1);
  int env = stats->selectedEnvID;
  if (env >= 0 && env < static_cast<int>(envNames.size())) {
    line += "   ARENA " + envNames[static_cast<std::size_t>(env)];
  }
  choiceText->SetText(line);
}

}  // namespace sc::game
