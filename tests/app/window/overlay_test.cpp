// The UI and platform overlays with ImGui but no window: ImGui runs on its own (no back
// end, nothing rendered), the mouse is set by hand, and the game steps as in the window.
#include <gtest/gtest.h>

#include <imgui.h>

#include "app/window/input_map.h"
#include "app/window/platform_overlay.h"
#include "app/window/ui_canvas.h"
#include "engine/platform/platform.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "window_fixture.h"

namespace sc::app {
namespace {

class OverlayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.DisplaySize = ImVec2(1280, 720);
    unsigned char* pixels = nullptr;
    int w = 0, h = 0;
    io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
    ASSERT_TRUE(rt.Start("Showcase"));
    Frame();  // ImGui hovers only windows that existed on the frame before
  }
  void TearDown() override { ImGui::DestroyContext(); }

  // One window frame: the game steps, then the overlays draw with the mouse at `mouse`.
  void Frame(ImVec2 mouse = ImVec2(-1, -1), bool down = false) {
    rt.Step(1.0 / 60);
    recorder.FrameStepped();
    ImGuiIO& io = ImGui::GetIO();
    io.DeltaTime = 1.0f / 60;
    io.MousePos = mouse;
    io.MouseDown[0] = down;
    ImGui::NewFrame();
    BeginGameLayer({1280, 720});
    ui.Draw({1280, 720});
    EndGameLayer();
    platform.Draw(1280, 720);
    ImGui::Render();
  }
  void Click(ImVec2 at) {
    Frame(at, true);
    Frame(at, false);
  }

  Runtime rt{test::TestConfig("")};
  Recorder recorder;
  InputSink sink{rt.Input(), &recorder};
  UiFonts fonts;
  UiTheme theme;
  UiCanvasLayer ui{rt, sink, fonts, theme};
  PlatformOverlay platform{rt, sink, fonts, theme};
};

TEST_F(OverlayTest, UiControlsChangeTheModelAndRecordTheCommandThatRepeatsIt) {
  auto* music = rt.GetWorld().Find("Canvas/Music")->GetComponent<Toggle>();
  auto* volume = rt.GetWorld().Find("Canvas/Volume")->GetComponent<Slider>();
  Click(ImVec2(160 + 20, 360 - 120));  // the toggle's box, at its left end
  EXPECT_FALSE(music->IsOn());
  // Drag the slider (320 wide around x = 640, y = 480) to three quarters.
  Frame(ImVec2(600, 480), true);
  Frame(ImVec2(480 + 240, 480), true);
  Frame(ImVec2(480 + 240, 480), false);
  EXPECT_NEAR(volume->GetValue(), 0.75f, 1e-3f);
  Click(ImVec2(760, 560));  // Locked: not interactable
  EXPECT_EQ(rt.Prefs().GetInt("Clicks"), 0);
  Click(ImVec2(520, 560));  // Play
  EXPECT_EQ(rt.Prefs().GetInt("Clicks"), 1);
  std::string text = recorder.Text();
  for (const char* line : {"call Canvas/Music:Toggle.Click\n",
                           "call Canvas/Volume:Slider.SetValue 0.75\n", "click Canvas/Play\n"}) {
    EXPECT_NE(text.find(line), std::string::npos) << line << " in\n" << text;
  }
  EXPECT_EQ(text.find("Locked"), std::string::npos);
  EXPECT_TRUE(ui.PointerOverUi()) << "the mouse is over the Play button";
}

TEST_F(OverlayTest, ATapReachesOnlyTheTopmostElementAndTheControlItBelongsTo) {
  // A panel opened over the Play button (drawn after it, so on top) takes the tap; the
  // button's own label does not, it hands the tap to its button.
  SceneObject& panel = rt.GetWorld().CreateObject("Panel", rt.GetWorld().Find("Canvas"));
  auto* rect = panel.AddComponent<RectTransform>();
  rect->anchoredPosition = {-120, -200};
  rect->sizeDelta = {400, 200};
  panel.AddComponent<Image>();
  Frame();
  Click(ImVec2(520, 560));
  EXPECT_EQ(rt.Prefs().GetInt("Clicks"), 0) << "pressed through the panel";
  panel.GetComponent<Image>()->raycastTarget = false;
  Click(ImVec2(520, 560));
  EXPECT_EQ(rt.Prefs().GetInt("Clicks"), 1) << "a panel that lets taps through";
  panel.SetActive(false);
  Click(ImVec2(520, 575));
  EXPECT_EQ(rt.Prefs().GetInt("Clicks"), 2) << "on the label, for the button";
  // A drag keeps the control it started on, past the control's own rectangle.
  auto* volume = rt.GetWorld().Find("Canvas/Volume")->GetComponent<Slider>();
  Frame(ImVec2(600, 480), true);
  Frame(ImVec2(1000, 480), true);
  Frame(ImVec2(1000, 480), false);
  EXPECT_FLOAT_EQ(volume->NormalizedValue(), 1) << "dragged past its right end";
}

TEST_F(OverlayTest, RewardedVideosPayAfterTheCountdownAndSkippingPaysNothing) {
  Platform p = FindPlatform(rt.GetWorld());
  ASSERT_TRUE(p.ads);
  int rewards = 0;
  auto showAd = [&]() {
    std::shared_ptr<FullScreenAd> ad;
    p.ads->Load(AdFormat::Rewarded, "unit", [&](AdLoadResult r) { ad = r.ad; });
    for (int i = 0; i < 120 && !ad; ++i) Frame();
    ASSERT_TRUE(ad) << "loaded";
    ad->Show([&](const AdReward&) { ++rewards; });
    Frame();
    ASSERT_TRUE(p.ads->Showing());
  };
  showAd();
  // The player only watches: no auto-answer here, the countdown ends it.
  int frames = 0;
  while (p.ads->Showing() && frames < 600) Frame(), ++frames;
  EXPECT_NEAR(frames, PlatformOverlay::kRewardedSeconds * 60, 2);
  for (int i = 0; i < 3; ++i) Frame();
  EXPECT_EQ(rewards, 1);

  showAd();
  EXPECT_TRUE(platform.Blocking());
  Click(ImVec2(1280 - 140 + 60, 44 + 20));  // Skip
  EXPECT_FALSE(p.ads->Showing());
  for (int i = 0; i < 3; ++i) Frame();
  EXPECT_EQ(rewards, 1) << "a skipped video pays nothing";
  std::string text = recorder.Text();
  size_t full = text.find("ads watch full"), skip = text.find("ads watch skip");
  ASSERT_NE(full, std::string::npos) << text;
  ASSERT_NE(skip, std::string::npos) << text;
  EXPECT_LT(full, skip);
}

TEST_F(OverlayTest, AddressesWaitInADialogAndVibrationShakesTheViewBriefly) {
  Platform p = FindPlatform(rt.GetWorld());
  ASSERT_TRUE(p.device->OpenURL("https://steelcity.example/privacy"));
  Frame();
  EXPECT_TRUE(platform.Blocking()) << "the dialog holds the pointer";
  Frame();
  // OK: the dialog is 520 × 180 in the middle, its button 120 × 36 in the bottom right.
  Click(ImVec2(640 + 260 - 16 - 60, 360 + 90 - 14 - 18));
  Frame();
  EXPECT_FALSE(platform.Blocking());

  p.device->Vibrate();
  int dx = 0, dy = 0, shaken = 0;
  for (int i = 0; i < 60; ++i) {
    Frame();
    platform.ShakeOffset(dx, dy);
    shaken += dx != 0 || dy != 0;
  }
  EXPECT_GT(shaken, 5);
  EXPECT_LT(shaken, 30) << "about a third of a second";
  EXPECT_EQ(dx, 0);
  EXPECT_EQ(dy, 0);
}

}  // namespace
}  // namespace sc::app
