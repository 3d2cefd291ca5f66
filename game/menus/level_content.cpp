/*
 * Turns stored counts of completed levels into what the hub menu shows. ContentHandler and
 * EnableModeGame follow MainMenuManager::modeIndex, while ModesProgressManager picks its count by
 * its own flags. Each refreshes when enabled, so a mode chosen later shows up only after the next
 * enable or an explicit call.
 */
#include "game/menus/level_content.h"

#include <algorithm>
#include <string>

#include "engine/core/format.h"
#include "engine/scene/runtime_services.h"
#include "game/common/pref_keys.h"
#include "game/common/shown.h"
#include "game/menus/main_menu_manager.h"

namespace sc::game {

// ---- ContentHandler

void ContentHandler::OnEnable() { CheckLevels(); }

void ContentHandler::CheckLevels() {
  sc::PreferenceStore& prefs = sc::GetPrefs(GetWorld());
  std::string_view key = PrefKey("LevelsCompleted").name;
  if (MainMenuManager::modeIndex == 3) key = PrefKey("LevelsCompleted1").name;
  if (MainMenuManager::modeIndex == 4) key = PrefKey("LevelsCompleted4").name;
  unlockedLevels = prefs.GetInt(key);
  // A count past the last page (or below 0) opens the nearest page there is, never a page
  // the scene does not have.
  int lastPage = std::max(0, std::min(kLastPage, static_cast<int>(contents.size()) - 1));
  // With 13 pages, 3 completed levels open page 0, 4 open page 1 and 60 give 15, which is cut to
  // 12.
  contentToEnable = std::clamp(unlockedLevels / kLevelsPerPage, 0, lastPage);
  ShowOnly(contentToEnable);
}

void ContentHandler::ShowOnly(int page) {
  // Hiding all pages first leaves at most one visible, whichever was open before.
  for (const sc::Ref<sc::SceneObject>& p : contents) SetShown(p, false);
  tempContent = page;
  if (page >= 0 && page < static_cast<int>(contents.size())) SetShown(contents[page], true);
}

void ContentHandler::TurnTo(int page) {
  ShowOnly(page);
  sc::Log::Info("Temp Content : " + sc::FormatInt(tempContent));
}

void ContentHandler::nextContent() { TurnTo(tempContent >= kLastPage ? 0 : tempContent + 1); }

void ContentHandler::prevContent() { TurnTo(tempContent <= 0 ? kLastPage : tempContent - 1); }

// ---- ModesProgressManager

void ModesProgressManager::UpdateProgressStatus() {
  // Robot war wins if both flags are set; with neither, the text and slider keep what they had.
  std::string_view key;
  if (isRobotWarMode) {
    key = PrefKey("LevelsCompleted").name;
  } else if (isGunShootingMode) {
    key = PrefKey("LevelsCompleted1").name;
  } else {
    return;
  }
  int count = sc::GetPrefs(GetWorld()).GetInt(key);
  // A mode configured without levels would divide by zero; it has no progress to show.
  progress =
      totalLevels > 0 ? static_cast<float>(count) / static_cast<float>(totalLevels) * 100.0f : 0.0f;
  // For 3 of 8 levels, progress is 37.5. More completed levels than totalLevels give over 100, as
  // nothing caps it here.
  if (progressPercentageText) progressPercentageText->SetText(sc::FormatFloat(progress) + "%");
  if (progressSlider) progressSlider->SetValue(progress);
}

// ---- EnableModeGame

void EnableModeGame::OnEnable() {
  int mode = MainMenuManager::modeIndex;
  // This only ever shows the entry; in other modes it stays as the scene left it.
  if (mode == 0 || mode == 1 || mode == 3 || mode == 4) SetShown(robotGame, true);
}

}  // namespace sc::game
