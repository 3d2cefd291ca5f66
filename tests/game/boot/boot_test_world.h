// A World for the boot screens' tests: preference store, platform stand-ins, a scene manager
// over tests/game/boot/data ("Start", "MainMenu", "Next"; "Start" is loaded), the UI types
// and a recording ad service in AdsManager::instance. Frames are 1/60 s.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/core.h"
#include "engine/platform/platform.h"
#include "engine/scene/runtime_services.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_types.h"
#include "game/ads/ads_manager.h"
#include "game/boot/register_boot.h"
#include "game/boot/scene_loading.h"

namespace sc::game::testing {

inline constexpr double kFrame = 1.0 / 60.0;

// Records what the boot screens ask of the ad service, with the scaled time of each call.
class RecordingAds : public AdsManager {
  SC_COMPONENT(RecordingAds, AdsManager)

 public:
  struct Call {
    std::string op;
    double time;
  };
  std::vector<Call> calls;

  void ShowAppOpenAd() override { Record("ShowAppOpenAd"); }
  void ShowRectBanner() override { Record("ShowRectBanner"); }
  void HideRectBanner() override { Record("HideRectBanner"); }
  void Start() override {}

  int Count(const std::string& op) const {
    int n = 0;
    for (const Call& c : calls) n += c.op == op;
    return n;
  }

 private:
  void Record(const char* op) { calls.push_back({op, GetWorld().Time().FrameTime()}); }
};

class BootWorld : public ::testing::Test {
 protected:
  BootWorld() {
    sc::game::RegisterBootTypes(registry);
    RegisterUiTypes(registry);
    world.AddService(std::make_unique<PrefsService>());
    platform = InstallPlatform(world);
    ContentPaths paths;
    paths.root = std::string(STEELCITY_SOURCE_DIR) + "/tests/game/boot/data";
    scenes = static_cast<SceneManager*>(
        &world.AddService(std::make_unique<SceneManager>(world, registry, paths)));
    EXPECT_TRUE(scenes->LoadBuildList());
    EXPECT_TRUE(scenes->LoadScene("Start"));

    SceneObject& service = world.CreateObject("AdsManager");
    world.MarkPersistent(service);
    ads = service.AddComponent<RecordingAds>();
    AdsManager::instance = ads;
  }
  ~BootWorld() override {
    AdsManager::instance = nullptr;
    SceneLoading::instance = nullptr;
  }

  PreferenceStore& Prefs() { return GetPrefs(world); }
  const std::string& Scene() const { return scenes->ActiveSceneName(); }
  double Now() const { return world.Time().FrameTime(); }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Step(kFrame);
  }
  // Whole frames until the scaled clock has advanced by `seconds`.
  void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60.0 + 0.5)); }

  // An object under the current scene with a component of type T.
  template <class T>
  T& Make(const std::string& name, bool active = true) {
    SceneObject& o = world.CreateObject(name);
    o.SetActive(active);
    return *o.AddComponent<T>();
  }

  Registry registry;
  World world{&registry};
  Platform platform;
  SceneManager* scenes = nullptr;
  RecordingAds* ads = nullptr;
};

}  // namespace sc::game::testing
