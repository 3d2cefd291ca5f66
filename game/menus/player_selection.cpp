// The selection screen's life, carousel, statistics and lock badges.
#include "game/menus/player_selection.h"

#include <cmath>

#include "engine/core/format.h"
#include "engine/platform/device.h"
#include "engine/scene/runtime_services.h"
#include "game/common/pref_keys.h"
#include "game/common/shown.h"
#include "game/common/wallet.h"
#include "game/menus/main_menu_manager.h"

namespace sc::game {

void PlayerSelection::Describe(sc::TypeBuilder<PlayerSelection>& t) {
  SC_STATIC(t, instance);
  SC_STATIC(t, selectedPlayerIndex);
  SC_FIELD(t, tempPlayerIndex);
  SC_FIELD(t, playerPrices);
  SC_FIELD(t, playerCoins);
  SC_FIELD(t, buyButton);
  SC_FIELD(t, selectBtn);
  SC_FIELD(t, playerPriceBG);
  SC_FIELD(t, playerPriceText);
  SC_FIELD(t, videoNotAvailablePanel);
  SC_FIELD(t, modeSelectionPanel);
  SC_FIELD(t, buycoinsPanel);
  SC_FIELD(t, coinsSuccesPanel);
  SC_FIELD(t, specs);
  SC_FIELD(t, carSpecs);
  SC_FIELD(t, newCarSpecs);
  SC_FIELD(t, Values);
  SC_FIELD(t, scrollCarSelections);
  SC_FIELD(t, fillbars);
  SC_FIELD(t, fillSpeed);
  SC_FIELD(t, FakeLoading);
  SC_FIELD(t, WatchvideoAdforcar);
  SC_FIELD(t, yougotRewardCar);
  SC_FIELD(t, SpawnPositionParent);
  SC_FIELD(t, carPrefabs);
  SC_FIELD(t, PrevSpawnedVehicle);
  SC_FIELD(t, CurrentSpawnedVehicle);
  SC_FIELD(t, NextSpawnedVehicle);
  SC_OP(t, NextPlayer);
  SC_OP(t, PrevPlayer);
  SC_OP(t, SelectingPlayer);
  SC_OP(t, BuyCustom);
  SC_OP(t, watchvideotoGet500Coins);
  SC_OP(t, giveCoins);
  SC_OP(t, ShowrewardedAdtoBuycar);
  SC_OP(t, unlockCarwithAd);
  SC_OP(t, SelectPlayer);
  SC_OP(t, BackOfModeSelection);
  SC_OP(t, BackToMainMenu);
  SC_OP(t, UpdatePlayerStatusCustom);
  SC_OP(t, LoadCar);
}

// ---- Life

void PlayerSelection::Awake() {
  // The first live screen keeps the role; a later one takes it only once the reference reads as
  // empty.
  if (!instance) instance = this;
}

// Reads the wallet again on each enabling, so coins earned or spent while the screen was hidden
// show up on return.
void PlayerSelection::OnEnable() {
  if (playerCoins) playerCoins->SetText(sc::FormatInt(ReadCash(sc::GetPrefs(GetWorld()))));
}

void PlayerSelection::Start() {
  sc::PreferenceStore& prefs = sc::GetPrefs(GetWorld());
  CreatePrefKeyIfAbsent(prefs, PrefKey("selectedPlayerIndex"));
  selectedPlayerIndex = prefs.GetInt(PrefKey("selectedPlayerIndex").name);
  // Must come before UpdatePlayerStatusCustom below, which reads the unlock key to choose between
  // the buy and select controls.
  UnlockPlayer(prefs, 0);
  // A stored choice the template list no longer has (or damaged data) would leave the
  // carousel empty; the screen opens on the robot every player owns instead.
  int shown = selectedPlayerIndex;
  if (!IsValidIndex(shown)) {
    sc::Log::Error("Invalid car index");
    // Only the robot on show falls back to 0; selectedPlayerIndex and the stored key are not
    // changed here.
    shown = 0;
  }
  tempPlayerIndex = shown;
  LoadCar(shown);
  UpdatePlayerStatusCustom(shown);
  ShowWallets();
  if (auto* device = GetWorld().GetService<sc::Device>()) device->SetScreenNeverSleeps(true);
}

// Refreshes the menu's coin texts, if a menu exists, and this screen's own. It reads the stored
// wallet, so call it after the coins have changed.
void PlayerSelection::ShowWallets() {
  if (MainMenuManager::instance) MainMenuManager::instance->UpdateCash();
  if (playerCoins) playerCoins->SetText(sc::FormatInt(ReadCash(sc::GetPrefs(GetWorld()))));
}

// ---- Carousel

int PlayerSelection::Wrap(int index) const {
  // Needs at least one robot, or the remainder divides by zero; NextPlayer and PrevPlayer return
  // early for that reason. With 5 robots, index -2 gives (-2 + 5) % 5 = 3.
  int n = RobotCount();
  return ((index % n) + n) % n;
}

// The caller must pass a valid index, as none is checked here. An empty template entry gives null,
// which leaves that carousel slot empty.
sc::SceneObject* PlayerSelection::Spawn(int index, bool shown) {
  const sc::SceneObject* tpl = carPrefabs[static_cast<size_t>(index)].Get();
  if (!tpl) return nullptr;
  // Copies are made outside the scene and placed hidden, so a hidden model never wakes up.
  sc::World& world = GetWorld();
  sc::SceneObject& copy = world.CloneDetached(*tpl);
  copy.SetActive(shown);
  if (SpawnPositionParent) {
    copy.SetParent(SpawnPositionParent.Get(), false);
  } else {
    world.PlaceInScene(copy);
  }
  return &copy;
}

void PlayerSelection::DestroyModel(sc::Ref<sc::SceneObject>& model) {
  if (model) GetWorld().Destroy(model.Get());
  // Destruction waits for the end of the frame; the slot is free at once.
  model = nullptr;
}

// Rebuilds both neighbours but spawns the shown model only when its slot is empty. To switch to
// another robot, destroy the current model first, as SelectingPlayer does.
void PlayerSelection::LoadCar(int index) {
  if (!IsValidIndex(index)) {
    sc::Log::Error("Invalid car index");
    return;
  }
  int n = RobotCount();
  // Building again around a robot replaces the hidden neighbours instead of leaving them
  // behind, so the carousel never holds more than three models.
  DestroyModel(NextSpawnedVehicle);
  DestroyModel(PrevSpawnedVehicle);
  // With 5 robots and index 0, the next is 1 and the previous is (0 + 5 - 1) % 5 = 4. With a
  // single robot, both neighbours are hidden copies of it.
  NextSpawnedVehicle = Spawn((index + 1) % n, false);
  PrevSpawnedVehicle = Spawn((index + n - 1) % n, false);
  if (!CurrentSpawnedVehicle) CurrentSpawnedVehicle = Spawn(index, true);
}

// Shifts the three references one place on, so only the far neighbour has to be spawned. The old
// previous model is destroyed before its slot is overwritten, since that slot holds the carousel's
// reference to it.
void PlayerSelection::NextPlayer() {
  if (RobotCount() == 0) return;
  if (NextSpawnedVehicle) {
    SetShown(CurrentSpawnedVehicle, false);
    DestroyModel(PrevSpawnedVehicle);
    PrevSpawnedVehicle = CurrentSpawnedVehicle;
    CurrentSpawnedVehicle = NextSpawnedVehicle;
    SetShown(CurrentSpawnedVehicle, true);
    // tempPlayerIndex still holds the robot being left, so the new neighbour is two ahead. Leaving
    // robot 3 of 5 shows 4 and spawns Wrap(5) = 0.
    NextSpawnedVehicle = Spawn(Wrap(tempPlayerIndex + 2), false);
  }
  tempPlayerIndex = Wrap(tempPlayerIndex + 1);
  UpdatePlayerStatusCustom(tempPlayerIndex);
}

// The mirror of NextPlayer: leaving robot 0 of 5 shows 4 and spawns Wrap(-2) = 3 as the new
// previous one.
void PlayerSelection::PrevPlayer() {
  if (RobotCount() == 0) return;
  if (PrevSpawnedVehicle) {
    SetShown(CurrentSpawnedVehicle, false);
    DestroyModel(NextSpawnedVehicle);
    NextSpawnedVehicle = CurrentSpawnedVehicle;
    CurrentSpawnedVehicle = PrevSpawnedVehicle;
    SetShown(CurrentSpawnedVehicle, true);
    PrevSpawnedVehicle = Spawn(Wrap(tempPlayerIndex - 2), false);
  }
  tempPlayerIndex = Wrap(tempPlayerIndex - 1);
  UpdatePlayerStatusCustom(tempPlayerIndex);
}

void PlayerSelection::SelectingPlayer(int id) {
  if (!IsValidIndex(id)) {
    sc::Log::Error("Invalid car index");
    return;
  }
  // All three slots are emptied so that LoadCar also spawns the shown model; with the current one
  // left in place it would replace only the neighbours.
  DestroyModel(PrevSpawnedVehicle);
  DestroyModel(CurrentSpawnedVehicle);
  DestroyModel(NextSpawnedVehicle);
  tempPlayerIndex = id;
  UpdatePlayerStatusCustom(id);
  LoadCar(id);
}

// ---- Status

void PlayerSelection::ShowSpecs(int index) {
  if (index < 0 || index >= static_cast<int>(newCarSpecs.size())) return;
  const std::vector<float>& numbers = newCarSpecs[static_cast<size_t>(index)].values;
  // Stops at the shorter of the two lists; texts without a number keep what they showed.
  for (size_t i = 0; i < Values.size() && i < numbers.size(); ++i) {
    if (Values[i]) Values[i]->SetText(sc::FormatFloat(numbers[i]));
  }
}

void PlayerSelection::ShowLock(int index, bool locked) {
  if (index < 0 || index >= static_cast<int>(scrollCarSelections.size())) return;
  if (scrollCarSelection* badge = scrollCarSelections[static_cast<size_t>(index)].Get()) {
    badge->UpdateCarStaus(locked);
  }
}

// Hides both sets of controls, then shows the set that fits the unlock key, so a call after a
// purchase swaps them. The index has no upper check here because each list it is used on has its
// own.
void PlayerSelection::UpdatePlayerStatusCustom(int index) {
  if (index < 0) return;
  ShowSpecs(index);
  SetShownAll(buyButton, false);
  SetShown(playerPriceBG, false);
  SetShown(selectBtn, false);
  if (IsPlayerUnlocked(sc::GetPrefs(GetWorld()), index)) {
    ShowLock(index, false);
    SetShown(selectBtn, true);
  } else {
    SetShownAll(buyButton, true);
    SetShown(playerPriceBG, true);
    if (playerPriceText && index < static_cast<int>(playerPrices.size())) {
      playerPriceText->SetText(sc::FormatInt(playerPrices[static_cast<size_t>(index)]));
    }
    ShowLock(index, true);
  }
  // Starts the bars again from their present fill. MoveBars takes its targets from
  // tempPlayerIndex, not from index, so callers set that field first.
  fillbars = true;
}

// ---- Statistic bars

void PlayerSelection::Update() {
  // Scaling by frame time keeps the speed independent of frame rate: at fillSpeed 1, a frame of
  // 0.02 s moves a bar by 0.02, and a full sweep takes one second.
  if (fillbars) MoveBars(fillSpeed * GetWorld().Time().DeltaTime());
}

// Moves each bar by at most step and clears fillbars once all are close enough, which ends the
// work in Update. A robot without targets stops it at once.
void PlayerSelection::MoveBars(float step) {
  if (tempPlayerIndex < 0 || tempPlayerIndex >= static_cast<int>(carSpecs.size())) {
    fillbars = false;
    return;
  }
  const std::vector<float>& targets = carSpecs[static_cast<size_t>(tempPlayerIndex)].values;
  bool arrived = true;
  for (size_t i = 0; i < specs.size() && i < targets.size(); ++i) {
    sc::Image* bar = specs[i].Get();
    if (!bar) continue;
    // A fill cannot leave 0..1, so a target beyond it counts as its nearest end.
    float target = sc::Clamp01(targets[i]);
    bar->SetFillAmount(sc::MoveTowards(bar->fillAmount, target, step));
    // One bar still on its way keeps the whole set moving. A bar at 0.795 with target 0.8 counts
    // as arrived, being within 0.01.
    if (std::fabs(bar->fillAmount - target) > kBarsArrived) arrived = false;
  }
  if (arrived) fillbars = false;
}

}  // namespace sc::game
