// AchievementsAndVCHandler: the achievement counters and the store's video counts, as
// properties over the save record of DataHandler (edited in place: a change reaches the disk at
// the save file's next save point), plus three read-only totals kept in the preference store.
//
// Play code raises the counters (kills, traffic cars, fly rings, drive time) through
// Get(world), which makes a handler on a hidden object when the scene has none, so a counter
// is never lost for want of a panel. Each property is a getter X() and a setter X(value); the
// setters are also operations, so scripts and the inspector can set a counter.
#pragma once

#include "engine/core/core.h"
#include "game/boot/data_handler.h"

namespace sc::game {

class AchievementsAndVCHandler : public sc::Component {
  SC_COMPONENT(AchievementsAndVCHandler, sc::Component)

 public:
  inline static sc::Ref<AchievementsAndVCHandler> Instance;

  // Taken on the first frame; until then the properties find the save file's singleton
  // themselves.
  sc::Ref<DataHandler> dataHandler;

  // The live handler, made on demand.
  static AchievementsAndVCHandler& Get(sc::World& world);

  void Awake() override;
  void Start() override;

  int VC() { return Data().VC; }
  void VC(int v) { Data().VC = v; }
  int DestroyTrafficCars() { return Data().DestroyTrafficCars; }
  void DestroyTrafficCars(int v) { Data().DestroyTrafficCars = v; }
  int Kill30Enemies() { return Data().Kill30Enemies; }
  void Kill30Enemies(int v) { Data().Kill30Enemies = v; }
  int OctopusKill30Enemies() { return Data().OctopusKill30Enemies; }
  void OctopusKill30Enemies(int v) { Data().OctopusKill30Enemies = v; }
  int JetKills20() { return Data().JetKills20; }
  void JetKills20(int v) { Data().JetKills20 = v; }
  int MechBattleModePlay10Times() { return Data().MechBattleModePlay10Times; }
  void MechBattleModePlay10Times(int v) { Data().MechBattleModePlay10Times = v; }
  int DriveMonsterTruck3min() { return Data().DriveMonsterTruck3min; }
  void DriveMonsterTruck3min(int v) { Data().DriveMonsterTruck3min = v; }
  int _20RingsWithJet() { return Data()._20RingsWithJet; }
  void _20RingsWithJet(int v) { Data()._20RingsWithJet = v; }
  int VCCoinsForButton1() { return Data().VCCoinsForButton1; }
  void VCCoinsForButton1(int v) { Data().VCCoinsForButton1 = v; }
  int VCCoinsForButton2() { return Data().VCCoinsForButton2; }
  void VCCoinsForButton2(int v) { Data().VCCoinsForButton2 = v; }
  int VCCoinsForButton3() { return Data().VCCoinsForButton3; }
  void VCCoinsForButton3(int v) { Data().VCCoinsForButton3 = v; }
  int VCCoinsForButton4() { return Data().VCCoinsForButton4; }
  void VCCoinsForButton4(int v) { Data().VCCoinsForButton4 = v; }

  // From the preference store: "TotalScore", "TotalDistanceCovered", "LevelsCompleted".
  int Total5000Score();
  int _500kmDistance();
  int Play10LevelsCareerMode();

  // Slot `index` (0..9) of AchievementsClaimStatus; an index outside is never claimed.
  bool AchievementDoneGet(int index);
  void AchievementDoneSet(int index);

  static void Describe(sc::TypeBuilder<AchievementsAndVCHandler>& t);

 private:
  DATA& Data();
};

}  // namespace sc::game
