// A robot-city play scene for MainManager's tests: an in-memory preference store, an ad
// service that records what it is asked (or none), and a manager whose panels, texts and
// car template are plain objects. Frames are 0.02 s; the game's statics are reset around
// each test.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/core.h"
#include "engine/scene/runtime_services.h"
#include "engine/ui/text.h"
#include "game/ads/ads_manager.h"
#include "game/boot/fake_loading.h"
#include "game/menus/main_menu_manager.h"
#include "game/menus/player_selection.h"
#include "game/robot_city/main_manager.h"
#include "game/robot_city/main_manager_parts.h"
#include "tests/support/game_scene.h"

namespace sc::game::testing {

// Takes the place of the ad service and appends each request to one list in the order of arrival.
// Events and ads share that list, so a test can compare their order as well as count them.
class RecordingAds : public AdsManager {
  SC_COMPONENT(RecordingAds, AdsManager)

 public:
  std::vector<std::string> calls;

  // Left empty so that the start-up of the base class does not run in tests.
  void Start() override {}
  void ShowAdmobInterstitial() override { calls.push_back("ShowAdmobInterstitial"); }
  void ShowBannerAdLeft() override { calls.push_back("ShowBannerAdLeft"); }
  void ShowBannerAdRight() override { calls.push_back("ShowBannerAdRight"); }
  void LogEvent(const std::string& name) override { calls.push_back("LogEvent " + name); }
  // Counts exact matches of the whole string, so an event has to be given with its "LogEvent "
  // prefix. Each comparison adds 0 or 1.
  int Count(const std::string& call) const {
    int n = 0;
    for (const std::string& c : calls) n += c == call;
    return n;
  }
};

class MainManagerWorld : public GameScene {
 protected:
  static constexpr double kStep = 0.02;

  MainManagerWorld() : GameScene(kStep) { ResetStatics(); }
  ~MainManagerWorld() override { ResetStatics(); }

  static void ResetStatics() {
    ResetGameStatics();
    MainMenuManager::LevelNum = 1;  // the level these tests play
  }

  RecordingAds& InstallAds() {
    ads = world.CreateObject("AdsManager").AddComponent<RecordingAds>();
    // Set by hand, because Start() of the recording class does nothing. A test that skips this
    // call runs without an ad service.
    AdsManager::instance = ads;
    return *ads;
  }

  // The manager with the objects the tests look at; it wakes up at once and starts on the
  // next frame.
  MainManager& Manager() {
    SceneObject& o = world.CreateObject("MainManager");
    o.SetActive(false);
    auto* m = o.AddComponent<MainManager>();
    SceneObject& car = world.CreateTemplate("Car");
    auto* seat = car.AddComponent<VehicleLeavespawnPoint>();
    SceneObject& leave = world.CreateTemplate("LeavePoint");
    leave.SetParent(&car, false);
    leave.SetLocalPosition({-2, 0, 0});
    SceneObject& trigger = world.CreateTemplate("SeatTrigger");
    trigger.SetParent(&car, false);
    seat->VehicleLeavespawnPointOBJ = &leave;
    seat->VehicleColliderforAgainSitting = &trigger;
    m->bodies.MainCarsPrefabs = {&car};
    m->bodies.defaultCarsTransform = {Panel("DisplayCarSpot", true)};
    m->bodies.tpsPlayer = Panel("Robot", true);
    m->bodies.carCanvas = Panel("CarHud");
    m->bodies.tpsPlayerCanvas = Panel("RobotHud");
    m->pausePanel = Panel("Pause");
    m->levelFlow.CompletedPanel = Panel("Completed");
    m->levelFlow.failedPanel = Panel("Failed");
    m->levelFlow.arrestedPanel = Panel("Banner");
    m->levelFlow.HeadingTextCompletion = NewText("Heading");
    m->levelFlow.DescriptionTextCompletion = NewText("Description");
    m->loading = Panel("Loading");
    m->loading->AddComponent<FakeLoading>();
    m->bodies.fadePanel = Panel("Fade");
    m->scoreText = BarText("Score");
    m->coinsText = BarText("Coins");
    m->diamondsText = NewText("Diamonds");
    m->levelFlow.rewardText = NewText("Reward");
    m->levelFlow.diamondEarnedText = BarText("DiamondTotal");
    m->levelFlow.pointsToScore = std::vector<int>(9, 300);
    m->levelFlow.TimerOBJ = Panel("Timer", true);
    m->levelFlow.sideMissionObjHolder = Panel("Objective", true);
    m->firstTimePlayerSpawnPosition = Panel("RobotStart", true);
    o.SetActive(true);
    return *m;
  }

  // A text on a HUD bar of its own.
  Text* BarText(const std::string& name) {
    return NewText(name, &world.CreateObject(name + "Bar"));
  }

  // Not owned: the component belongs to an object in the world. Null until InstallAds() is called.
  RecordingAds* ads = nullptr;
};

}  // namespace sc::game::testing
