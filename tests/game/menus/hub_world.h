// A World for the hub's tests: an in-memory preference store, tweens, a wall clock that starts
// at a fixed date, and a scripted ad service in AdsManager::instance whose rewarded videos pay
// only when the test says so. Frames are 1/60 s. The hub's statics are reset around each test.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/anim_types.h"
#include "engine/core/core.h"
#include "engine/scene/runtime_services.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/ads/ads_manager.h"
#include "game/menus/main_menu_manager.h"
#include "game/menus/player_selection.h"
#include "packages/daily_rewards/wall_clock.h"
#include "tests/support/game_statics.h"

namespace sc::game::testing {

inline constexpr double kFrame = 1.0 / 60.0;
// 2024-03-01 00:00:00 UTC.
inline constexpr int64_t kMarch2024 = 1709251200;

// Answers "is a video ready" as told, queues reward callbacks like the real service and runs
// them on EarnReward; records every other request.
class ScriptedAds : public AdsManager {
  SC_COMPONENT(ScriptedAds, AdsManager)

 public:
  bool videoReady = true;
  std::vector<std::function<void()>> waiting;
  std::vector<std::string> calls;

  void Start() override {}
  bool isAdmobRewardedVideoAvailable() override { return videoReady; }
  void ShowRewardedAD(std::function<void()> callback) override {
    calls.push_back("ShowRewardedAD");
    waiting.push_back(std::move(callback));
  }
  void ShowAdmobInterstitial() override { calls.push_back("ShowAdmobInterstitial"); }
  void ShowBannerAdLeft() override { calls.push_back("ShowBannerAdLeft"); }
  void ShowBannerAdRight() override { calls.push_back("ShowBannerAdRight"); }
  void ShowRectBanner() override { calls.push_back("ShowRectBanner"); }
  void LogEvent(const std::string& name) override { calls.push_back("LogEvent " + name); }

  // The player watched a video to the end: every waiting callback runs, in order.
  void EarnReward() {
    std::vector<std::function<void()>> run;
    run.swap(waiting);
    for (auto& f : run) f();
  }
  int Count(const std::string& call) const {
    int n = 0;
    for (const std::string& c : calls) n += c == call;
    return n;
  }
};

// The statics of the ad service, the menu and the selection, as a new run finds them.
inline void ResetHubStatics() { ResetGameStatics(); }

class HubWorld : public ::testing::Test {
 protected:
  HubWorld() {
    ResetStatics();
    world.AddService(std::make_unique<PrefsService>());
    InstallAnimServices(world);
    clock = static_cast<pkg::WallClock*>(
        &world.AddService(std::make_unique<pkg::WallClock>(kMarch2024)));
  }
  ~HubWorld() override { ResetStatics(); }

  static void ResetStatics() { ResetHubStatics(); }

  ScriptedAds& InstallAds() {
    SceneObject& o = world.CreateObject("AdsManager");
    ads = o.AddComponent<ScriptedAds>();
    AdsManager::instance = ads;
    return *ads;
  }

  PreferenceStore& Prefs() { return GetPrefs(world); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Step(kFrame);
  }
  void Seconds(double s) { Frames(static_cast<int>(s * 60.0 + 0.5)); }

  // A hidden object (so a component can be configured before it wakes up).
  SceneObject& Hidden(const std::string& name, SceneObject* parent = nullptr) {
    SceneObject& o = world.CreateObject(name, parent);
    o.SetActive(false);
    return o;
  }
  Ref<SceneObject> Panel(const std::string& name, bool shown = false) {
    SceneObject& o = world.CreateObject(name);
    o.SetActive(shown);
    return &o;
  }
  Text* NewText(const std::string& name) { return world.CreateObject(name).AddComponent<Text>(); }

  World world;
  pkg::WallClock* clock = nullptr;
  ScriptedAds* ads = nullptr;
};

}  // namespace sc::game::testing
