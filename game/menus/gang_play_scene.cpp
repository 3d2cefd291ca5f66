#include "game/menus/gang_play_scene.h"

#include "engine/physics/collider.h"
#include "game/common/preferences.h"
#include "game/common/shown.h"
#include "game/menus/sounds_manager.h"

namespace sc::game {

namespace {
constexpr float kPlayMusicDelay = 0.5f;
constexpr float kPlayMusicVolume = 0.65f;
}  // namespace

void EnableGamePlay::Start() {
  if (GamePlayData) GetWorld().Instantiate(*GamePlayData);
  SetShown(EnableScene, true);
  SetShownAll(EnableObjects, true);
  if (!mainMenu && !BetaM) Invoke("GamPlaySound", kPlayMusicDelay);
  SoundsManager* sounds = SoundsManager::instance.Get();
  if (!sounds || !sounds->musicSource) return;
  // A player who switched the music off keeps it off: the menu music still playing silently
  // must not come back at the play volume.
  const bool musicOff = BetaM || Preferences::Instance(GetWorld())->MusicVolume() == 0;
  sounds->musicSource->volume = musicOff ? 0 : kPlayMusicVolume;
}

void EnableGamePlay::GamPlaySound() { PlayGangSound(Audio_Type::BGgp); }

void LevelModes::OnTriggerExit(sc::Collider& other) {
  if (!other.Object().CompareTag("Player") || SelectGameMode != GameMode::ATM) return;
  if (LDscript) SetShown(LDscript->AtmHackObjects.ATM_Instruction, false);
}

}  // namespace sc::game
