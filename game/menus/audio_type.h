// The gang city's sound identifiers, played through SoundsManager::SetAudio.
#pragma once

#include "engine/core/type_builder.h"

namespace sc::game {

enum class Audio_Type {
  BGmm,
  BGgp,
  SoundNextScene,
  SoundBackScene,
  SoundLose,
  SoundWin,
  SoundStart,
  openDoor,
  closeDoor,
};

}  // namespace sc::game

SC_ENUM_NAMES(sc::game::Audio_Type, "BGmm", "BGgp", "SoundNextScene", "SoundBackScene", "SoundLose",
              "SoundWin", "SoundStart", "openDoor", "closeDoor");
