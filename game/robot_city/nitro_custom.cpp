#include "game/robot_city/nitro_custom.h"

namespace sc::game {

void NitroCustom::onButtonDown() {}
void NitroCustom::onButtonUp() {}

}  // namespace sc::game
