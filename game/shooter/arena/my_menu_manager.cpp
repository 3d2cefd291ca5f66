/*
 * Checks the kill target typed in the hub and keeps it in the preferences, where
 * MyGameManager::Awake picks it up for the match. Text goes from the field through ParseKillTarget
 * to the store.
 */
#include "game/shooter/arena/my_menu_manager.h"

#include <charconv>

#include "engine/core/format.h"
#include "engine/scene/runtime_services.h"
#include "engine/scene/scene_manager.h"
#include "game/common/pref_keys.h"

namespace sc::game {

namespace {

constexpr std::string_view kKills = PrefKey("NoOfKills").name;

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

}  // namespace

std::optional<int> ParseKillTarget(std::string_view text) {
  // std::from_chars accepts neither leading blanks nor a plus sign, so both are taken off first: "
  // +12 " gives 12.
  text = Trim(text);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  int value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, error] = std::from_chars(text.data(), end, value);
  // The ptr test refuses trailing text, such as the ".5" of "10.5". A number too large for int
  // comes back as an error, and "-3" parses but falls below 1.
  if (text.empty() || error != std::errc() || ptr != end || value < 1) return std::nullopt;
  return value;
}

void MyMenuManager::Awake() {
  sc::PreferenceStore& prefs = sc::GetPrefs(GetWorld());
  if (!prefs.HasKey(kKills)) prefs.SetInt(kKills, kDefaultKills);
}

void MyMenuManager::OnEnable() {
  ShowStoredTarget();
  if (message) message->SetText("");
}

void MyMenuManager::ShowStoredTarget() {
  if (inputField) inputField->text = sc::FormatInt(sc::GetPrefs(GetWorld()).GetInt(kKills));
}

void MyMenuManager::SetNoOfKills() {
  if (!inputField) return;
  std::optional<int> kills = ParseKillTarget(inputField->text);
  if (!kills) {
    // Logged before ShowStoredTarget, which overwrites the refused text.
    sc::Log::Warning("Kill target is not a whole number of kills: \"" + inputField->text + "\"");
    if (message) message->SetText(kRefusal);
    ShowStoredTarget();
    return;
  }
  sc::Log::Info("NoOfKills " + sc::FormatInt(*kills));
  sc::GetPrefs(GetWorld()).SetInt(kKills, *kills);
  if (message) message->SetText("");
}

// A click that asks for it switches once the click is over (the scene manager waits).
void MyMenuManager::StartGame() {
  if (sc::SceneManager* scenes = sc::GetSceneManager(GetWorld())) scenes->LoadScene(kArenaScene);
}

}  // namespace sc::game
