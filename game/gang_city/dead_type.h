// The crime kinds reported to the police.
#pragma once

#include "engine/core/core.h"

namespace sc::game {

enum class DeadType { Civilian = 0, Police = 1 };

}  // namespace sc::game

SC_ENUM_NAMES(sc::game::DeadType, "Civilian", "Police");
