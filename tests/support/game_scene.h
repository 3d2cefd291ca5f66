// The scene fixture the game's tests share: a World with an in-memory preference store, the
// game's declared statics at their fresh-run values before and after each test, frames of a
// fixed length, and the plain objects most tests hang their components on. A subsystem's own
// fixture derives from it and adds what only its tests need.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/core.h"
#include "engine/scene/runtime_services.h"
#include "engine/ui/text.h"
#include "tests/support/game_statics.h"

namespace sc::game::testing {

class GameScene : public ::testing::Test {
 protected:
  // `frame`: the length of one Step in seconds.
  explicit GameScene(double frame = 1.0 / 60.0) : frame_(frame) {
    ResetGameStatics();
    world.AddService(std::make_unique<PrefsService>());
  }
  ~GameScene() override { ResetGameStatics(); }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Step(frame_);
  }
  // As many frames as come closest to `s` seconds.
  void Seconds(double s) { Frames(static_cast<int>(s / frame_ + 0.5)); }

  // An object of its own, hidden unless `shown`.
  Ref<SceneObject> Panel(const std::string& name, bool shown = false) {
    SceneObject& o = world.CreateObject(name);
    o.SetActive(shown);
    return &o;
  }
  Text* NewText(const std::string& name, SceneObject* parent = nullptr) {
    return world.CreateObject(name, parent).AddComponent<Text>();
  }
  PreferenceStore& Prefs() { return GetPrefs(world); }

  World world;

 private:
  double frame_;
};

}  // namespace sc::game::testing
