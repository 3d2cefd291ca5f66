/*
 * Polls the two stored wallets each frame and compares them with the values last shown, so changes
 * made anywhere reach the texts without a call to this component.
 */
#include "game/economy/total_score.h"

#include "engine/core/format.h"
#include "engine/scene/runtime_services.h"
#include "game/common/pref_keys.h"

namespace sc::game {
namespace {

// The keys Preferences keeps for Score and Diamond.
constexpr std::string_view kScore = PrefKey("_score").name;
constexpr std::string_view kDiamond = PrefKey("_diamond").name;

}  // namespace

void TotalScore::Start() {
  instance = this;
  store_ = &sc::GetPrefs(GetWorld());
  updateCash();
}

void TotalScore::updateCash() {
  // As a registered operation this may run before Start, so it fetches the store itself.
  if (!store_) store_ = &sc::GetPrefs(GetWorld());
  if (!CashText) return;
  shownCash_ = store_->GetInt(kScore);
  CashText->SetText(sc::FormatInt(shownCash_));
}

void TotalScore::Update() {
  if (!CashText || !store_) return;
  const int cash = store_->GetInt(kScore);
  const int diamonds = store_->GetInt(kDiamond);
  // Without shown_, wallets of 0 and 0 would equal the initial fields and never be written. A
  // change in either value rewrites both texts.
  if (shown_ && cash == shownCash_ && diamonds == shownDiamonds_) return;
  shown_ = true;
  shownCash_ = cash;
  shownDiamonds_ = diamonds;
  CashText->SetText(sc::FormatInt(cash));
  if (DiamondText) DiamondText->SetText(sc::FormatInt(diamonds));
}

}  // namespace sc::game
