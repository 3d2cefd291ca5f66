/*
 * Copies stored whole numbers into the panel's texts on each enable, so a value that changes while
 * the panel is up appears at the next showing.
 */
#include "game/shooter/tps_in_game_statistic_setter_script.h"

#include "engine/core/format.h"
#include "engine/scene/runtime_services.h"

namespace sc::game {

namespace {

// With no text or an empty key it does nothing, so the text keeps its content.
void ShowStored(sc::PreferenceStore& prefs, const sc::Ref<sc::Text>& text, const std::string& key) {
  if (text && !key.empty()) text->SetText(sc::FormatInt(prefs.GetInt(key)));
}

}  // namespace

void TPS_InGameStatisticSetterScript::OnEnable() {
  sc::PreferenceStore& prefs = sc::GetPrefs(GetWorld());
  ShowStored(prefs, haveCoinTM, haveCoinPlayerPrefTag);
  ShowStored(prefs, doKillTM, doKillsPlayerPrefTag);
  ShowStored(prefs, doHeadshotsTM, doHeadshotsPlayerPrefTag);
}

}  // namespace sc::game
