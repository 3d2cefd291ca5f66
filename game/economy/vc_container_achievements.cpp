// The first achievement panel of VCContainer: ten rows over the achievement counters.
#include "game/economy/vc_container.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/core/format.h"

namespace sc::game {
namespace {

// Row i is reached at kTargets[i]; its bar shows value / target.
constexpr std::array<int, kAchievementCount> kTargets{30, 30, 30, 20, 10, 5000, 500, 20, 180, 10};

}  // namespace

// An index outside the table gets target 1. AchievementValue answers 0 for an unknown row, so
// AchievementRatio then gives 0 / 1 = 0 and never divides by zero.
int VCContainer::AchievementTarget(int index) {
  return index >= 0 && index < kAchievementCount ? kTargets[static_cast<size_t>(index)] : 1;
}

int VCContainer::AchievementValue(int index) {
  AchievementsAndVCHandler& h = Handler();
  switch (index) {
    case 0:
      return h.DestroyTrafficCars();
    case 1:
      return h.Kill30Enemies();
    case 2:
      return h.OctopusKill30Enemies();
    case 3:
      return h.JetKills20();
    case 4:
      return h.MechBattleModePlay10Times();
    case 5:
      return h.Total5000Score();
    case 6:
      return h._500kmDistance();
    case 7:
      return h._20RingsWithJet();
    case 8:
      return h.DriveMonsterTruck3min();
    case 9:
      return h.Play10LevelsCareerMode();
    default:
      return 0;
  }
}

// Both casts are needed to keep the fraction: 15 of 30 gives 0.5, where integer division would
// give 0. A counter past its target gives more than 1, so AllFillBars clamps before it fills a
// bar.
float VCContainer::AchievementRatio(int index) {
  return static_cast<float>(AchievementValue(index)) / static_cast<float>(AchievementTarget(index));
}

// Between them the three calls cover rows 0 to 3, 4 to 6 and 7 to 9 without overlap. A new row
// must be added to one of these ranges, or its button and text stay as they were.
void VCContainer::AchievementsButtonClicked() {
  Achievements01();
  Achievements02();
  Achievements03();
  AllFillBars();
}

void VCContainer::Achievements01() { RefreshRows(0, 3); }
void VCContainer::Achievements02() { RefreshRows(4, 6); }
void VCContainer::Achievements03() { RefreshRows(7, 9); }

void VCContainer::RefreshRows(int first, int last) {
  AchievementsAndVCHandler& h = Handler();
  // The size test lets a scene list fewer rows than there are counters; the rows it lacks are
  // skipped.
  for (int i = first; i <= last && static_cast<size_t>(i) < achievementsDones.size(); ++i) {
    const AchievementsDone& row = achievementsDones[static_cast<size_t>(i)];
    const int value = AchievementValue(i);
    const int target = AchievementTarget(i);
    const bool claimed = h.AchievementDoneGet(i);
    if (row.ClaimButton) row.ClaimButton->SetInteractable(value >= target && !claimed);
    if (row.AchievementsdoneText) {
      // The shown count stops at the target, so a counter at 45 with target 30 reads 30/30.
      row.AchievementsdoneText->SetText(claimed ? std::string("CLAIMED")
                                                : sc::FormatInt(std::min(value, target)) + "/" +
                                                      sc::FormatInt(target));
    }
  }
}

void VCContainer::AllFillBars() {
  // The sum is a field and outlives the call, so it has to restart at zero or each opening of the
  // panel would add to the last.
  mainfillbarvalue = 0;
  for (int i = 0; i < kAchievementCount; ++i) {
    const float ratio = AchievementRatio(i);
    mainfillbarvalue += ratio;
    // The ratio is summed before this test, so a counter without a row or bar in the scene still
    // moves the main bar.
    if (static_cast<size_t>(i) < achievementsDones.size() && achievementsDones[i].FillBar) {
      achievementsDones[i].FillBar->SetFillAmount(std::clamp(ratio, 0.0f, 1.0f));
    }
  }
  // Three rows exactly at their targets and the rest at 0 sum to 3, which fills 0.3 of the bar.
  if (mainFillBar) mainFillBar->SetFillAmount(std::clamp(mainfillbarvalue / 10.0f, 0.0f, 1.0f));
}

// The row refreshes at once: its claim button must not stay tappable for a second payment.
void VCContainer::SetAch(int index) {
  // The claim has to be recorded before the refresh, because RefreshRows reads it back to lock the
  // button and write CLAIMED.
  Handler().AchievementDoneSet(index);
  AchievementsButtonClicked();
}

}  // namespace sc::game
