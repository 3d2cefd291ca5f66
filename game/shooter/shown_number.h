// The whole number a counter text shows now (its leading digits; 0 when it starts with none),
// for the counters that count up from what is on screen.
#pragma once

#include "engine/ui/text.h"

namespace sc::game {

int ShownNumber(const sc::Text& text);

}  // namespace sc::game
