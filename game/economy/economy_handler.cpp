/*
 * Keeps a float coin balance in the preference store and mirrors it in one text. Adding and
 * spending both read the stored value, write the result back and then call ShowTotal, so the text
 * follows the store.
 */
#include "game/economy/economy_handler.h"

#include "engine/core/format.h"
#include "engine/scene/runtime_services.h"
#include "game/common/pref_keys.h"

namespace sc::game {
namespace {

constexpr std::string_view kTotalCoins = PrefKey("TotalCoins").name;

}  // namespace

void EconomyHandler::Awake() {
  ShowTotal();
  // Scheduled by name, so renaming ad() means changing this string too.
  Invoke("ad", 2.0f);
}

void EconomyHandler::OnEnable() { instance = this; }

void EconomyHandler::ShowTotal() {
  if (!totalCoins) return;
  // The cast drops the fraction: a balance of 99.9 shows as 99.
  totalCoins->SetText(
      sc::FormatInt(static_cast<int>(sc::GetPrefs(GetWorld()).GetFloat(kTotalCoins))));
}

void EconomyHandler::ad() { AddCoins(kWelcomeCoins); }

void EconomyHandler::AddCoins(float ToBeAdded) {
  Coins = ToBeAdded;
  sc::PreferenceStore& prefs = sc::GetPrefs(GetWorld());
  prefs.SetFloat(kTotalCoins, prefs.GetFloat(kTotalCoins) + ToBeAdded);
  ShowTotal();
}

bool EconomyHandler::RemoveCoins(float ToBeRemoved) {
  sc::PreferenceStore& prefs = sc::GetPrefs(GetWorld());
  // Spending the exact balance is allowed: 100 - 100 leaves 0, while 100 - 101 gives -1 and is
  // refused with the store untouched.
  const float left = prefs.GetFloat(kTotalCoins) - ToBeRemoved;
  if (left < 0.0f) {
    sc::Log::Info("not enough money");
    if (WarningPanel) WarningPanel->SetActive(true);
    return false;
  }
  prefs.SetFloat(kTotalCoins, left);
  ShowTotal();
  return true;
}

void EconomyHandler::Cross() {
  if (WarningPanel) WarningPanel->SetActive(false);
}

void EconomyHandler::WatchVideo() { sc::Log::Info("video started"); }

void EconomyHandler::Reward() {
  sc::Log::Info("video watched");
  if (WarningPanel) WarningPanel->SetActive(false);
}

}  // namespace sc::game
