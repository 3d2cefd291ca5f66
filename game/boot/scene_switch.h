// Scene changes of the boot screens: every one goes by name through the World's scene
// manager. Names are not checked here; an unknown one is logged by the scene manager and the
// current scene keeps running.
#pragma once

#include <string>

namespace sc {
class World;
}

namespace sc::game {

// The hub menu the splash opens. The robot city comes back as "MAINMENU", which the scene
// manager resolves to the same scene (names match without regard to case).
inline constexpr const char* kMainMenuScene = "MainMenu";

// Asks for the load; false when there is no scene manager or the name is unknown.
bool LoadSceneByName(sc::World& world, const std::string& name);

}  // namespace sc::game
