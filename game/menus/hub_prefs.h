// What the hub's components share: the wallet, the robot unlock keys, and showing or hiding
// objects that a scene may leave unset.
#pragma once

#include <string>
#include <vector>

#include "engine/core/core.h"

namespace sc {
class PreferenceStore;
}

// In their own namespace: other subsystems of the game library keep wallets of their own.
namespace sc::game::hub {

// Coins a rewarded video pays on the menu and on the selection screen.
inline constexpr int kVideoCoins = 500;

// Null entries are skipped.
void SetShown(const sc::Ref<sc::SceneObject>& object, bool shown);
void SetShownAll(const std::vector<sc::Ref<sc::SceneObject>>& objects, bool shown);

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

}  // namespace sc::game::hub
