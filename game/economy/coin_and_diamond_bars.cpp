/*
 * Publishes this component through the static instance, by which pickups reach its texts, then
 * shows the stored coin and diamond counts.
 */
#include "game/economy/coin_and_diamond_bars.h"

#include "engine/core/format.h"
#include "game/common/preferences.h"

namespace sc::game {

void CoinAndDiamondBars::Start() {
  instance = this;
  auto prefs = Preferences::Instance(GetWorld());
  if (coinText) coinText->SetText(sc::FormatInt(prefs->Score()));
  if (diamondText) diamondText->SetText(sc::FormatInt(prefs->Diamond()));
}

}  // namespace sc::game
