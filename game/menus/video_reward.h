// What a rewarded video pays on the hub's screens.
#pragma once

namespace sc::game {

// Coins a rewarded video pays on the menu and on the selection screen.
inline constexpr int kVideoCoins = 500;

}  // namespace sc::game
