// The wallet and the robot unlock keys, shared by every screen that pays or spends.
#pragma once

#include <string>

namespace sc {
class PreferenceStore;
}

namespace sc::game {

// "CashEarned"; `absentDefault` is what a read gives before any loading screen created it
// (500 for the menu's wallet texts, 0 everywhere else).
int ReadCash(sc::PreferenceStore& prefs, int absentDefault = 0);
// Adds `amount` (negative: spends) to "CashEarned" read with default 0 and returns the new
// wallet. The sum stops at the int range instead of wrapping round.
int AddCash(sc::PreferenceStore& prefs, int amount);

// The unlock key of robot `index`: "Player" followed by the index in decimal.
std::string PlayerUnlockKey(int index);
bool IsPlayerUnlocked(sc::PreferenceStore& prefs, int index);
void UnlockPlayer(sc::PreferenceStore& prefs, int index);

// a + b without overflow: the result stops at the int range.
int SaturatingAdd(int a, int b);

}  // namespace sc::game
