// How a death reaches what the enemies subsystem does not link: the achievement record,
// the coin generator and sibling components that answer a message by operation name.
// Each runs on a hit or a death, never per frame.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/core.h"
#include "game/boot/data_record.h"

namespace sc::game {

// Calls the argument-less operation `op` on every component of `object` that has one; the
// others are skipped without a word.
void SendToComponents(sc::SceneObject& object, std::string_view op);
// Enables the component of the named type on `object`, if it carries one.
void EnableComponentOfType(sc::SceneObject& object, std::string_view typeName);
// Adds 1 to one counter of the achievement record (the save file's owner is made on demand).
void CountAchievement(sc::World& world, int32_t DATA::*counter);
// The coin generator's Add, when the scene has one.
void AddCoinFromGenerator(sc::World& world);

}  // namespace sc::game
