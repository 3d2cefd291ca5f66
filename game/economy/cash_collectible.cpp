/*
 * Adds the pickup's cash to the gang-city wallet in Preferences first, then refreshes the coin
 * bar, so the money counts even when no bar exists.
 */
#include "game/economy/cash_collectible.h"

#include "engine/core/format.h"
#include "game/common/preferences.h"
#include "game/economy/coin_and_diamond_bars.h"

namespace sc::game {

void CashCollectible::OnCollected(sc::SceneObject& /*collector*/) {
  auto prefs = Preferences::Instance(GetWorld());
  prefs->Score(prefs->Score() + MoneyCollect);
  CoinAndDiamondBars* bars = CoinAndDiamondBars::instance.Get();
  if (bars && bars->coinText) bars->coinText->SetText(sc::FormatInt(prefs->Score()));
}

}  // namespace sc::game
