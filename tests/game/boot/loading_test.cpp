/*
 * Steps a simulated world frame by frame to check when a loading screen fills, what it opens when
 * full, and what it does to the time scale, the ads and the stored keys on the way. The fixture
 * builds the screen hidden, so a test sets its fields first and Show() then starts the fill. A
 * frame is 1/60 s, so the default fill of 5 s takes 300 frames, and several tests stop at 299
 * before they check the last one. The tests at the end build their own components on the base
 * fixture.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/format.h"
#include "game/boot/fake_loading.h"
#include "game/boot/fake_loading_scene.h"
#include "game/boot/reload.h"
#include "game/boot/scene_loading.h"
#include "tests/game/boot/boot_test_world.h"

namespace sc::game {
namespace {

using testing::BootWorld;

// A hidden loading screen with a bar and a percentage text, shown by Show().
class Loading : public BootWorld {
 protected:
  // The screen goes inactive before its components are added, so the fill waits for Show() and a
  // test can still change the fields.
  Loading() {
    SceneObject& screen = world.CreateObject("Loading");
    screen.SetActive(false);
    bar = world.CreateObject("Bar", &screen).AddComponent<Image>();
    percent = world.CreateObject("Percent", &screen).AddComponent<Text>();
    loading = screen.AddComponent<FakeLoading>();
    loading->filBar = bar;
    loading->percentageText = percent;
    loading->sceneName = "Next";
  }
  void Show() { loading->Object().SetActive(true); }
  // Panels begin hidden, so finding one active later shows that the loading screen opened it.
  SceneObject& Panel(const std::string& name) {
    SceneObject& p = world.CreateObject(name);
    p.SetActive(false);
    return p;
  }

  // Plain pointers into the world. A scene load destroys the objects of the old scene, so a test
  // must not use these once Next has opened.
  FakeLoading* loading = nullptr;
  Image* bar = nullptr;
  Text* percent = nullptr;
};

TEST_F(Loading, FillsInFiveSecondsThenLoadsItsScene) {
  Show();
  EXPECT_FLOAT_EQ(bar->fillAmount, 0);
  // 150 frames are 2.5 s, half of the 5 s fill; 149 more leave the bar at 299/300, still short of
  // full.
  Frames(150);
  EXPECT_NEAR(bar->fillAmount, 0.5f, 1e-4f);
  Frames(149);
  EXPECT_LT(bar->fillAmount, 1.0f);
  EXPECT_EQ(Scene(), "Start");
  Frames(1);
  EXPECT_EQ(Scene(), "Next") << "the load follows the 300th frame of 1/60 s";
  EXPECT_EQ(scenes->LoadsCompleted(), 2);
}

TEST_F(Loading, UnpausesWhenShownAndEveryFrameItFindsTheGamePaused) {
  world.Time().SetTimeScale(0);
  Show();
  EXPECT_EQ(world.Time().TimeScale(), 1.0f);
  Frames(60);
  world.Time().SetTimeScale(0);
  Frames(1);
  EXPECT_EQ(world.Time().TimeScale(), 1.0f);
  float before = bar->fillAmount;
  Frames(1);
  EXPECT_GT(bar->fillAmount, before) << "it keeps filling";
  // A pause costs the frame it was found in, so the bar ends one frame later.
  Frames(300 - 62);
  // 60 + 1 + 1 + 238 makes 300 frames, but the paused one added nothing, so the bar stands at
  // 299/300 here.
  EXPECT_EQ(Scene(), "Start");
  Frames(1);
  EXPECT_EQ(Scene(), "Next");
}

TEST_F(Loading, SplashAsksForTheAppOpenAdOnceWhenTheFillPasses089) {
  loading->isSplashScene = true;
  // Screen mode keeps the scene loaded, so the same component can be shown a second time below.
  loading->ScreenOrScene = true;
  loading->Screen = {&Panel("Menu")};
  Show();
  Seconds(5);
  ASSERT_EQ(ads->Count("ShowAppOpenAd"), 1);
  // The fill gains 0.2 per second, so it reaches 0.89 at 0.89 / 0.2 = 4.45 s. The tolerance covers
  // the one frame of about 0.0167 s by which the request can lag.
  EXPECT_NEAR(ads->calls.front().time, 4.45, 0.02);
  EXPECT_FALSE(loading->Object().ActiveSelf());
  Show();
  Seconds(6);
  EXPECT_EQ(ads->Count("ShowAppOpenAd"), 1) << "asked once for the life of the screen";
}

TEST_F(Loading, OnlyTheSplashAsksForTheAppOpenAd) {
  Show();
  Seconds(5);
  EXPECT_EQ(ads->Count("ShowAppOpenAd"), 0);
}

TEST_F(Loading, WithoutAnAdServiceBarOrTextTheSplashStillEnds) {
  AdsManager::instance = nullptr;
  // With no Image to hold a fillAmount the load still comes on frame 300, so the component has to
  // keep its progress apart from the bar.
  loading->filBar = nullptr;
  loading->percentageText = nullptr;
  loading->isSplashScene = true;
  loading->ismodeselection = true;
  Show();
  Frames(299);
  EXPECT_EQ(Scene(), "Start");
  Frames(1);
  EXPECT_EQ(Scene(), "Next");
}

TEST_F(Loading, PercentageRunsFrom0To100AndNeverBeyond) {
  for (float speed : {0.2f, 0.7f, 3.0f}) {
    SCOPED_TRACE(speed);
    loading->Object().SetActive(false);
    loading->ScreenOrScene = true;
    loading->Screen = {&Panel("Behind")};
    loading->speedToFill = speed;
    std::vector<std::string> shown;
    Show();
    shown.push_back(percent->text);
    // 400 frames are 6.67 s, enough even at 0.2 per second. Only changed texts are collected,
    // which is why the values below must rise strictly.
    for (int i = 0; i < 400; ++i) {
      Frames(1);
      if (percent->text != shown.back()) shown.push_back(percent->text);
    }
    EXPECT_EQ(shown.front(), "0%");
    EXPECT_EQ(shown.back(), "100%");
    int last = -1;
    for (const std::string& text : shown) {
      ASSERT_TRUE(text.ends_with('%')) << text;
      int value = -1;
      ASSERT_TRUE(TryParseInt(text.substr(0, text.size() - 1), value)) << text;
      EXPECT_GT(value, last) << text;
      EXPECT_LE(value, 100) << text;
      last = value;
    }
  }
}

TEST_F(Loading, APercentageIsTheFillRoundedHalfToEven) {
  struct Case {
    float speed;  // one frame of 0.125 s fills speed / 8
    const char* text;
  };
  // One step of 0.125 s gives 12.5, 37.5, 45, 62.5 and 98.75 percent. The ties go to the even
  // neighbour, 12, 38 and 62, where rounding half up would give 13 and 63.
  const Case cases[] = {{1, "12%"}, {3, "38%"}, {3.6f, "45%"}, {5, "62%"}, {7.9f, "99%"}};
  loading->ScreenOrScene = true;
  loading->Screen = {&Panel("Behind")};
  for (const Case& c : cases) {
    loading->Object().SetActive(false);
    loading->speedToFill = c.speed;
    Show();
    world.Step(0.125);
    EXPECT_EQ(percent->text, c.text) << "speed " << c.speed;
  }
}

TEST_F(Loading, HiddenPercentageIsLeftAlone) {
  percent->text = "Loading";
  loading->ShowPercentageTextOrnot = false;
  Show();
  Seconds(2);
  EXPECT_EQ(percent->text, "Loading");
  // The text is taken away in mid-fill while its display is switched on, so the update has to cope
  // with a null text.
  loading->percentageText = nullptr;
  loading->ShowPercentageTextOrnot = true;
  Seconds(4);
  EXPECT_EQ(Scene(), "Next");
}

TEST_F(Loading, ScreenModeShowsItsPanelsAtOnceAndStepsAsideWhenFull) {
  SceneObject& first = Panel("Menu");
  SceneObject& second = Panel("TopBar");
  loading->ScreenOrScene = true;
  // The null entry must be skipped without ending the walk, or TopBar would stay hidden.
  loading->Screen = {&first, nullptr, &second};
  Show();
  EXPECT_TRUE(first.ActiveSelf());
  EXPECT_TRUE(second.ActiveSelf());
  first.SetActive(false);  // something behind closed it meanwhile; the end shows it again
  Frames(299);
  EXPECT_TRUE(loading->Object().ActiveSelf());
  Frames(1);
  EXPECT_FALSE(loading->Object().ActiveSelf());
  EXPECT_TRUE(first.ActiveSelf());
  EXPECT_EQ(Scene(), "Start");
}

TEST_F(Loading, ScreenModeWithoutPanelsStillStepsAside) {
  loading->ScreenOrScene = true;
  LogCapture log;
  Show();
  Seconds(5);
  EXPECT_FALSE(loading->Object().ActiveSelf()) << "a full bar with nothing behind must not stay";
  EXPECT_EQ(log.Count("FakeLoading has no screens to show: Loading"), 1);
  EXPECT_EQ(Scene(), "Start");
}

TEST_F(Loading, CreatesTheSoundAndWalletKeysOnlyWhereAbsent) {
  Prefs().SetInt("CashEarned", 250);
  Show();
  EXPECT_EQ(Prefs().GetInt("CashEarned"), 250);
  // The fallback 1 differs from the value written, so reading -80 shows that the key exists.
  EXPECT_FLOAT_EQ(Prefs().GetFloat("GameSounds", 1), -80.0f);
  EXPECT_FLOAT_EQ(Prefs().GetFloat("GameVolume", 1), -80.0f);

  Prefs().DeleteKey("CashEarned");
  Prefs().SetFloat("GameVolume", -20.0f);
  loading->Object().SetActive(false);
  Show();
  EXPECT_TRUE(Prefs().HasKey("CashEarned"));
  // A fallback of 500 would come back if the key were absent, so 0 is the stored value.
  EXPECT_EQ(Prefs().GetInt("CashEarned", 500), 0);
  EXPECT_FLOAT_EQ(Prefs().GetFloat("GameVolume"), -20.0f);
}

TEST_F(Loading, ModeSelectionLeavesTheRectangleBannerUp) {
  loading->ismodeselection = true;
  loading->ScreenOrScene = true;
  loading->Screen = {&Panel("Modes")};
  Show();
  EXPECT_EQ(ads->Count("ShowRectBanner"), 1);
  Seconds(5);
  EXPECT_EQ(ads->Count("ShowRectBanner"), 2) << "shown again as the screen closes";
  EXPECT_EQ(ads->Count("HideRectBanner"), 0);
}

// ---- FakeLoadingScene.

TEST_F(BootWorld, FakeLoadingSceneHidesTheBannerJustBeforeItsLoad) {
  world.Time().SetTimeScale(0);
  FakeLoadingScene& screen = Make<FakeLoadingScene>("Loading", false);
  screen.filBar = world.CreateObject("Bar", &screen.Object()).AddComponent<Image>();
  screen.sceneName = "Next";
  screen.Object().SetActive(true);
  EXPECT_EQ(world.Time().TimeScale(), 1.0f);
  EXPECT_EQ(ads->Count("ShowRectBanner"), 1);
  Frames(299);
  EXPECT_EQ(ads->Count("HideRectBanner"), 0);
  EXPECT_EQ(Scene(), "Start");
  Frames(1);
  ASSERT_EQ(ads->Count("HideRectBanner"), 1);
  EXPECT_EQ(ads->calls.back().op, "HideRectBanner");
  EXPECT_EQ(Scene(), "Next") << "in the frame the banner went";
}

// ---- SceneLoading and Reload.

TEST_F(BootWorld, SceneLoadingShowsItselfAndLoadsTenSecondsLater) {
  SceneLoading& loader = Make<SceneLoading>("Loader", false);
  world.Time().SetTimeScale(0);
  // The call reaches an inactive object, which has to activate itself and lift the pause, or the
  // 10 s of game time would not pass.
  ASSERT_TRUE(loader.CallOperation("Load_Scene", Value("Next")));
  EXPECT_TRUE(loader.Object().ActiveSelf());
  EXPECT_EQ(SceneLoading::instance.Get(), &loader);
  EXPECT_EQ(world.Time().TimeScale(), 1.0f);
  Frames(599);
  EXPECT_EQ(Scene(), "Start");
  Frames(1);
  EXPECT_EQ(Scene(), "Next") << "10 s of game time after the call";
}

TEST_F(BootWorld, SplashSceneLoadingStartsOnItsOwnScene) {
  SceneLoading& loader = Make<SceneLoading>("Loader", false);
  loader.sceneName = "MainMenu";
  loader.splashScreenLoading = true;
  loader.Object().SetActive(true);
  Seconds(10.1);
  EXPECT_EQ(Scene(), "MainMenu");
}

TEST_F(BootWorld, ReloadOpensTheCurrentSceneAgainByName) {
  SceneObject& marker = world.CreateObject("Marker");
  Reload& reload = Make<Reload>("Retry");
  // A Ref can be tested after its target is destroyed; the plain marker reference cannot.
  Ref<SceneObject> markerRef(&marker);
  reload.ReloadScene();
  Frames(1);
  EXPECT_EQ(Scene(), "Start");
  EXPECT_EQ(scenes->LoadsCompleted(), 2);
  EXPECT_FALSE(markerRef) << "the scene was rebuilt from its data";
  EXPECT_TRUE(AdsManager::instance) << "the persistent service survives";
}

}  // namespace
}  // namespace sc::game
