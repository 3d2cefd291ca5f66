// The whole game on the project's content, as the front ends build it: its component types
// and its services, no scene started yet. The measurement and frame harnesses start from here.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/scene/runtime.h"
#include "game/register.h"

namespace sc::test {

inline std::unique_ptr<Runtime> MakeGameRuntime(const std::string& contentRoot) {
  RuntimeConfig config;
  config.content.root = contentRoot;
  config.registerTypes = game::RegisterGameTypes;
  config.installServices = game::InstallGameServices;
  return std::make_unique<Runtime>(std::move(config));
}

}  // namespace sc::test
