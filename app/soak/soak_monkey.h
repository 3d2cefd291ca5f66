// The soak's player: picks one random but legal action at a time from what the game shows
// (active interactable buttons, an ad on screen, the build list) and performs it.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "app/headless/script_runner.h"
#include "engine/scene/runtime.h"

namespace sc::app {

class SoakMonkey {
 public:
  SoakMonkey(Runtime& runtime, ScriptRunner& runner, uint64_t seed);

  // Performs one action and returns it as a play-script line; a script error from the runner
  // (an action the game refused as illegal) is returned in `error`.
  std::string Act(std::string& error);
  // Frames to run before the next action: a tap is followed by a short wait, sometimes longer.
  long FramesToNext();
  // Loads the next scene of the build list that has not been visited yet (or the next one
  // round), as an action line.
  std::string LoadNextScene(const std::vector<std::string>& visited, std::string& error);

 private:
  uint64_t Below(uint64_t n) { return n ? rng_() % n : 0; }
  std::string Run(const std::string& line, std::string& error);
  std::string Tap(std::string& error);
  std::string Stick();
  std::string Press(std::string& error);
  std::string Ads(std::string& error);
  std::string AppEvent(std::string& error);

  Runtime& rt_;
  ScriptRunner& runner_;
  std::mt19937_64 rng_;
  size_t nextScene_ = 0;
  bool focusLost_ = false;
  bool paused_ = false;
};

// The object's path from its scene root ("Canvas/Panel/Buy"), quoted when it holds a space.
std::string QuotedObjectPath(const SceneObject& object);

}  // namespace sc::app
