/*
 * Hides a list of objects while its own object is enabled and shows them again on disable, with a
 * delayed call for the banner in between. A stored preference limits the menu panel to one
 * showing.
 */
#include "game/ui_helpers/enable_disable_objects.h"

#include "engine/scene/runtime_services.h"
#include "game/common/pref_keys.h"
#include "game/common/shown.h"

namespace sc::game {

namespace {

constexpr std::string_view kMainMenuSeen = PrefKey("MainMenu").name;

}  // namespace

void EnableDisableObjects::OnEnable() {
  SetShownAll(EnableDisableGObjects, false);
  Invoke("ShowBannerAfterSomeTime", time);
}

void EnableDisableObjects::OnDisable() {
  SetShownAll(EnableDisableGObjects, true);
  // A delayed call keeps counting while its object is hidden, so without this the banner could
  // appear after the panel had gone.
  CancelInvoke("ShowBannerAfterSomeTime");
}

void EnableDisableObjects::ShowBannerAfterSomeTime() { SetShown(bigBannerEnablTime, true); }

void EnableDisableObjects::MainMenu() {
  sc::PreferenceStore& prefs = sc::GetPrefs(GetWorld());
  if (prefs.GetInt(kMainMenuSeen, 0) != 0) return;
  SetShown(MainMenuPanel, true);
  prefs.SetInt(kMainMenuSeen, 1);
}

}  // namespace sc::game
