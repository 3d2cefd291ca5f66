/*
 * Keeps the cash balance and the robot unlock flags as integers in the preference store. AddCash
 * does not refuse a spend larger than the balance, so callers check first.
 */
#include "game/common/wallet.h"

#include <climits>
#include <cstdint>

#include "engine/prefs/preference_store.h"
#include "game/common/pref_keys.h"

namespace sc::game {

int SaturatingAdd(int a, int b) {
  // Widened to 64 bits because signed int overflow is undefined; INT_MAX plus 100 comes out as
  // INT_MAX.
  int64_t sum = static_cast<int64_t>(a) + b;
  return static_cast<int>(sum > INT_MAX ? INT_MAX : (sum < INT_MIN ? INT_MIN : sum));
}

int ReadCash(sc::PreferenceStore& prefs, int absentDefault) {
  return prefs.GetInt(PrefKey("CashEarned").name, absentDefault);
}

int AddCash(sc::PreferenceStore& prefs, int amount) {
  int wallet = SaturatingAdd(ReadCash(prefs), amount);
  prefs.SetInt(PrefKey("CashEarned").name, wallet);
  return wallet;
}

std::string PlayerUnlockKey(int index) { return PrefKeyName(PrefKey("Player"), index); }

bool IsPlayerUnlocked(sc::PreferenceStore& prefs, int index) {
  // Only a stored 1 unlocks.
  return prefs.GetInt(PlayerUnlockKey(index)) == 1;
}

void UnlockPlayer(sc::PreferenceStore& prefs, int index) {
  prefs.SetInt(PlayerUnlockKey(index), 1);
}

}  // namespace sc::game
