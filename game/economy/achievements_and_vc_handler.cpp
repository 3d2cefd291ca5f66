/*
 * Puts the achievement counters, claim flags and stored totals behind one component. Counters and
 * flags go through Data(), which returns a reference into the DataHandler singleton's record, so a
 * setter edits that record directly; the totals are read from the preference store on each call.
 * Get supplies a handler where none is live.
 */
#include "game/economy/achievements_and_vc_handler.h"

#include "engine/scene/runtime_services.h"
#include "game/common/player_pref_handler.h"
#include "game/common/pref_keys.h"

namespace sc::game {

AchievementsAndVCHandler& AchievementsAndVCHandler::Get(sc::World& world) {
  if (Instance) return *Instance;
  sc::SceneObject& holder = world.CreateObject(kTypeName);
  AchievementsAndVCHandler* made = holder.AddComponent<AchievementsAndVCHandler>();
  // Set here as well, so the result does not depend on Awake having claimed the slot.
  Instance = made;
  return *made;
}

void AchievementsAndVCHandler::Awake() {
  // The first handler keeps the slot. A later one is not destroyed and still works, since both
  // reach the same save record.
  if (!Instance) Instance = this;
}

void AchievementsAndVCHandler::Start() {
  dataHandler = SingeltonBase<DataHandler>::Instance(GetWorld());
}

DATA& AchievementsAndVCHandler::Data() {
  // Covers calls made before Start, and looks the singleton up again if the reference has become
  // empty.
  if (!dataHandler) dataHandler = SingeltonBase<DataHandler>::Instance(GetWorld());
  return dataHandler->inGameData;
}

int AchievementsAndVCHandler::Total5000Score() {
  return PlayerPrefHandler::GetTotalScore(sc::GetPrefs(GetWorld()));
}

int AchievementsAndVCHandler::_500kmDistance() {
  return PlayerPrefHandler::GetTotalDistanceCovered(sc::GetPrefs(GetWorld()));
}

int AchievementsAndVCHandler::Play10LevelsCareerMode() {
  return sc::GetPrefs(GetWorld()).GetInt(PrefKey("LevelsCompleted").name);
}

bool AchievementsAndVCHandler::AchievementDoneGet(int index) {
  // The range test comes before the cast, which would turn -1 into a huge array index.
  if (index < 0 || index >= kAchievementCount) return false;
  return Data().AchievementsClaimStatus[static_cast<size_t>(index)] == 1;
}

void AchievementsAndVCHandler::AchievementDoneSet(int index) {
  if (index < 0 || index >= kAchievementCount) return;
  Data().AchievementsClaimStatus[static_cast<size_t>(index)] = 1;
}

void AchievementsAndVCHandler::Describe(sc::TypeBuilder<AchievementsAndVCHandler>& t) {
  using Self = AchievementsAndVCHandler;
  using Setter = void (Self::*)(int);
  SC_STATIC(t, Instance);
  SC_FIELD(t, dataHandler);
  // Each property name is overloaded as getter and setter, so the cast picks the one taking an
  // int. AchievementDoneSet has a single form and needs no cast.
  t.Op("VC", static_cast<Setter>(&Self::VC));
  t.Op("DestroyTrafficCars", static_cast<Setter>(&Self::DestroyTrafficCars));
  t.Op("Kill30Enemies", static_cast<Setter>(&Self::Kill30Enemies));
  t.Op("OctopusKill30Enemies", static_cast<Setter>(&Self::OctopusKill30Enemies));
  t.Op("JetKills20", static_cast<Setter>(&Self::JetKills20));
  t.Op("MechBattleModePlay10Times", static_cast<Setter>(&Self::MechBattleModePlay10Times));
  t.Op("DriveMonsterTruck3min", static_cast<Setter>(&Self::DriveMonsterTruck3min));
  t.Op("_20RingsWithJet", static_cast<Setter>(&Self::_20RingsWithJet));
  t.Op("VCCoinsForButton1", static_cast<Setter>(&Self::VCCoinsForButton1));
  t.Op("VCCoinsForButton2", static_cast<Setter>(&Self::VCCoinsForButton2));
  t.Op("VCCoinsForButton3", static_cast<Setter>(&Self::VCCoinsForButton3));
  t.Op("VCCoinsForButton4", static_cast<Setter>(&Self::VCCoinsForButton4));
  SC_OP(t, AchievementDoneSet);
}

}  // namespace sc::game
