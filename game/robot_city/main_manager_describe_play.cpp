// The scene-facing description of MainManager's mission, pickup, fuel, nitro and drift parts.
#include "game/robot_city/main_manager.h"

namespace sc::game {

// Adds the members for mission offers, level scoring, pickups, fuel, nitro and drift to the
// builder that Describe passes in. The two functions share no state beyond that builder, and a
// member left out of both stays unknown to the scene unless Describe lists it.
void MainManager::DescribeMissions(sc::TypeBuilder<MainManager>& t) {
  SC_FIELD(t, missionShowTime);
  SC_FIELD(t, startMissionTime);
  SC_FIELD(t, MissionPanel);
  SC_FIELD(t, MissionHeadingText);
  SC_FIELD(t, MissionDescriptionText);
  // Headings, descriptions and Levels are parallel lists by level number, so an entry added to or
  // removed from one must be matched in the others.
  SC_FIELD(t, MissionsHeadings);
  SC_FIELD(t, MissionsDescriptions);
  SC_FIELD(t, sideMissionObjHolderText);
  SC_FIELD(t, Levels);
  SC_FIELD(t, LevelParent);
  SC_FIELD(t, speedCheckImage);
  SC_FIELD(t, speedCheckerCounter);
  SC_OP(t, showMissionPanel);
  SC_OP(t, showMissionDescription);
  SC_OP(t, yesMission);
  SC_OP(t, acceptMission);
  SC_OP(t, noMission);
  SC_OP(t, denyMission);
  SC_OP(t, enableMissionHolder);
  SC_OP(t, resetMissionTime);
  SC_OP(t, filldistacnceImage);
  SC_OP(t, coinPickedLevel);
  SC_OP(t, CheckPointCleared);
  SC_OP(t, checkspeed);
  SC_OP(t, enemyCarHit);
}

// RefillFuelTank and the two drift routines are left out, so they are reached from code only.
void MainManager::DescribePickups(sc::TypeBuilder<MainManager>& t) {
  SC_STATIC(t, _pickupType);
  SC_FIELD(t, CurrentPickupOBJ);
  SC_FIELD(t, usePickupBtn);
  SC_FIELD(t, pickupPanel);
  SC_FIELD(t, pickupDescription);
  SC_FIELD(t, pickupImage);
  SC_FIELD(t, vechiclePickupBtn);
  SC_FIELD(t, leaveVehicleBtn);
  SC_FIELD(t, robotBtnForVehicle);
  SC_FIELD(t, nos);
  SC_FIELD(t, fuel);
  // Both bars animate through this one value, so it cannot hold separate progress for nitro and
  // fuel.
  SC_FIELD(t, currentFill);
  SC_FIELD(t, nosbarFill);
  SC_FIELD(t, fuelbarFill);
  SC_FIELD(t, NosFiller);
  SC_FIELD(t, FuelImageFiller);
  SC_FIELD(t, NosRewardPopUp);
  SC_FIELD(t, YouGotNosRefill);
  SC_FIELD(t, FuelFillerWarning);
  SC_FIELD(t, FuelCompletlyEndrefuleNow);
  SC_FIELD(t, RewardedPopUpFuel);
  SC_FIELD(t, YouGotFuelRefill);
  SC_FIELD(t, refillnewbutton);
  SC_FIELD(t, gas);
  SC_FIELD(t, customNosBtn);
  SC_FIELD(t, blurEffect);
  SC_FIELD(t, DriftParentObj);
  SC_FIELD(t, drifting_text);
  SC_FIELD(t, driftFillBar);
  SC_FIELD(t, driftCountText);
  // Holds the remainder below a hundred once the step routine has finished: 250 points become 50,
  // with driftCount raised by 2 over two frames.
  SC_FIELD(t, points);
  SC_FIELD(t, driftCount);
  // Guards against a second step routine. If it started out true, no hundred would ever be turned
  // into a step.
  SC_FIELD(t, isCheckingPoints);
  SC_FIELD(t, isScaling);
  SC_OP(t, SetPickupStats);
  SC_OP(t, UsePickupBtnClick);
  SC_OP(t, ShowVideoToEquipPickup);
  SC_OP(t, GivePickupReward);
  // Forwards to GivePickupReward, so binding either operation has the same result.
  SC_OP(t, CarSpawner);
  SC_OP(t, noPickup);
  SC_OP(t, OnLeaveVehiclePickupComplete);
  SC_OP(t, ShowRewardAdToIncreaseNos);
  SC_OP(t, NoIncreaseNos);
  SC_OP(t, IncreaseNos);
  SC_OP(t, okandoffNossRefillPanel);
  SC_OP(t, ShowRewardAdToIncreaseFuel);
  SC_OP(t, NoFuelIncrease);
  SC_OP(t, RefillFuel);
  SC_OP(t, okandStartEngine);
  SC_OP(t, AddDriftingPoints);
  SC_OP(t, UpdateDriftingText);
  // Shows only the part within the current hundred: 250 gives a fill of 0.5, and exactly 100 gives
  // 0.
  SC_OP(t, UpdateFillBar);
  SC_OP(t, CheckAndIncrementDriftCount);
}

}  // namespace sc::game
