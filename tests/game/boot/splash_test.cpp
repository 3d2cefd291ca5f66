/*
 * Drives the boot sequence frame by frame against a fake platform and checks what the player would
 * see: status lines, slider, opened addresses, consent form and the scene that ends up active. The
 * fixtures build a small world by hand, set the platform's answers first and then advance time,
 * because the components act as frames pass. The last test instead starts a real runtime on the
 * shipped content and follows the same timeline through the actual scenes. Times are counted at 60
 * frames per second, and several checks sit one frame either side of a change.
 */
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/scene/runtime.h"
#include "engine/ui/ui_types.h"
#include "game/boot/consent_form.h"
#include "game/boot/splash_scene_handler.h"
#include "game/register.h"
#include "tests/game/boot/boot_test_world.h"

namespace sc::game {
namespace {

using testing::BootWorld;

// Builds the splash screen by hand, with the handler on the parent object and its slider, text and
// button on children. The wiring is done in the constructor, before any frame runs, so the handler
// finds its fields set when it starts.
class Splash : public BootWorld {
 protected:
  Splash() {
    SceneObject& screen = world.CreateObject("Splash");
    splash = screen.AddComponent<SplashSceneHandler>();
    slider = world.CreateObject("Slider", &screen).AddComponent<Slider>();
    slider->maxValue = 14;
    status = world.CreateObject("Status", &screen).AddComponent<Text>();
    splash->_slider = slider;
    splash->loadingText = status;
    accept = world.CreateObject("Accept", &screen).AddComponent<Button>();
    // The press is bound by object, component name and method name, so Click() in a test reaches
    // the handler the way a button in a scene does.
    accept->onClick.emplace_back(&screen, "SplashSceneHandler", "AcceptAndContinueBtnClick");
  }

  // These point at components that belong to the world, not to the fixture. The tests read them
  // only while the splash scene is still up, before the menu load.
  SplashSceneHandler* splash = nullptr;
  Slider* slider = nullptr;
  Text* status = nullptr;
  Button* accept = nullptr;
};

TEST_F(Splash, FourStatusLinesThenTheMenu14SecondsAfterTheFirstFrame) {
  struct Step {
    int frame;  // frames after the first one, which starts the sequence
    const char* text;
  };
  // The waits are 3, 4, 4 and 3 seconds, which puts the changes at frames 180, 420 and 660 and the
  // menu at 840. Each change is pinned from both sides: 179 must still show the old line and 180
  // the new one.
  const Step steps[] = {
      {0, "Downloading Asset..."},   {179, "Downloading Asset..."},  {180, "Initializing Data..."},
      {419, "Initializing Data..."}, {420, "Compiling Textures..."}, {659, "Compiling Textures..."},
      {660, "Loading Scene..."},     {839, "Loading Scene..."},
  };
  Frames(1);
  int done = 0;
  for (const Step& step : steps) {
    // The table holds absolute frames, so only the difference is run. The first row runs none and
    // checks the text set by the starting frame itself.
    Frames(step.frame - done);
    done = step.frame;
    EXPECT_EQ(status->text, step.text) << "frame " << step.frame;
    EXPECT_EQ(Scene(), "Start") << "frame " << step.frame;
  }
  Frames(840 - done);
  EXPECT_EQ(Scene(), "MainMenu");
  EXPECT_EQ(scenes->LoadsCompleted(), 2) << "Start, then the menu once";
}

TEST_F(Splash, ASecondPressRunsASecondSequenceAndTheFirstToEndLoadsTheMenu) {
  Frames(1);
  // This brings the first sequence to frame 300, between its changes at 180 and 420. The press
  // there gives the second sequence an offset of 300 frames, so its own menu load would fall on
  // frame 1140.
  Seconds(5);
  ASSERT_EQ(status->text, "Initializing Data...");
  ASSERT_TRUE(accept->Click());
  EXPECT_EQ(status->text, "Downloading Asset...") << "the second sequence starts at once";

  // Both sequences write the same text, and the latest write wins. At frame 420 the first one
  // moves to its third line; at frame 480 the second, 180 frames old, puts the second line back.
  Seconds(2);  // 7 s into the first sequence
  EXPECT_EQ(status->text, "Compiling Textures...");
  Seconds(1);  // 3 s into the second
  EXPECT_EQ(status->text, "Initializing Data...");

  Frames(359);  // frame 840: 14 s after the first sequence began on frame 1, less a frame
  EXPECT_EQ(Scene(), "Start");
  Frames(1);
  EXPECT_EQ(Scene(), "MainMenu") << "14 s after the first sequence started";
  int loads = scenes->LoadsCompleted();
  // Ten seconds reach well past frame 1140, where a surviving second sequence would have loaded
  // the menu again.
  Seconds(10);
  EXPECT_EQ(scenes->LoadsCompleted(), loads) << "the load ended the second sequence";
}

TEST_F(Splash, TheSliderFillsAtFillSpeedAndStopsAtItsMaximum) {
  slider->maxValue = 4;
  splash->fillSpeed = 0.5f;
  // 0.5 per second for 4 seconds gives 2.0. One frame adds about 0.008, so the tolerance allows
  // for a single frame more or less.
  Seconds(4);
  EXPECT_NEAR(slider->GetValue(), 2.0f, 0.01f);
  int changes = 0;
  slider->AddListener([&](float v) {
    ++changes;
    EXPECT_LE(v, 4.0f);
  });
  // Unclamped, six more seconds would bring the value to 5. It reaches 4 after about 8 seconds,
  // and the whole test takes 11, which keeps it short of the menu load at 14.
  Seconds(6);
  EXPECT_FLOAT_EQ(slider->GetValue(), 4.0f);
  int atFull = changes;
  Seconds(1);
  EXPECT_EQ(changes, atFull) << "a full slider is left alone";
}

TEST_F(Splash, PrivacyPolicyOpensOnlyAWebAddress) {
  struct Case {
    const char* address;
    bool opened;
  };
  const Case cases[] = {
      {"", false},
      {"https://steelcity.example/privacy", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"https://steelcity.example/privacy policy", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.address);
    // The list of opened addresses grows across the cases, so each one is measured against its own
    // starting size. The assertion on the size also guards the call to back() below it.
    size_t before = platform.device->OpenedUrls().size();
    splash->privacyPolicyUrl = c.address;
    splash->PrivacyPolicyBtnClick();
    ASSERT_EQ(platform.device->OpenedUrls().size(), before + (c.opened ? 1 : 0));
    if (c.opened) {
      EXPECT_EQ(platform.device->OpenedUrls().back(), c.address);
    }
  }
}

// ---- Consent.

const char* const kNotRequired = "Consent is not required or already obtained.";
const char* const kShowing = "Showing Consent Form...";
const char* const kObtained = "Consent obtained, ads can be requested.";

// The defaults describe a reachable network, no errors and no form needed, so a case names only
// what differs. Designated initializers must follow the order of these fields.
struct ConsentCase {
  const char* name;
  NetworkReachability network = NetworkReachability::ViaLocalAreaNetwork;
  std::optional<std::string> updateError = std::nullopt;
  bool formRequired = false;
  std::optional<std::string> formError = std::nullopt;
  bool accepts = true;
  std::vector<std::string> lines = {};  // the consent lines logged, in order
  int formShows = 0;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name in failures instead
// of the raw bytes of the struct.
void PrintTo(const ConsentCase& c, std::ostream* os) { *os << c.name; }

class Consent : public BootWorld, public ::testing::WithParamInterface<ConsentCase> {};

TEST_P(Consent, LogsEachOutcomeAndShowsTheFormAtMostOnce) {
  const ConsentCase& c = GetParam();
  // All the platform's answers and the log capture must be in place before the component is made,
  // since the request and its log lines follow from its start.
  platform.device->SetReachability(c.network);
  platform.consent->SetUpdateError(c.updateError);
  platform.consent->SetFormRequired(c.formRequired);
  platform.consent->SetFormError(c.formError);
  platform.consent->SetPlayerAccepts(c.accepts);
  LogCapture log;
  Make<Consent_Form>("Consent");
  Seconds(3);

  std::vector<std::string> lines;
  for (const LogLine& l : log.Lines()) {
    // Lines from other parts of the engine are skipped, so only consent lines are compared. Their
    // order counts, and errors must carry the Error level while the rest are Info.
    bool isError =
        l.text.starts_with("Consent update error: ") || l.text.starts_with("Form error: ");
    bool isInfo = l.text == kNotRequired || l.text == kShowing || l.text == kObtained;
    if (!isError && !isInfo) continue;
    lines.push_back(l.text);
    EXPECT_EQ(l.level, isError ? LogLevel::Error : LogLevel::Info) << l.text;
  }
  EXPECT_EQ(lines, c.lines);
  EXPECT_EQ(platform.consent->FormShowCount(), c.formShows);
  bool offline = c.network == NetworkReachability::NotReachable;
  EXPECT_EQ(platform.consent->UpdateCount(), offline ? 0 : 1);
  // Offline, no request is made at all, so there is no last request to look at.
  if (!offline) {
    const ConsentRequestParameters& asked = *platform.consent->LastRequest();
    EXPECT_FALSE(asked.tagForUnderAgeOfConsent);
    EXPECT_EQ(asked.debugSettings.geography, DebugGeography::EEA);
    EXPECT_EQ(asked.debugSettings.testDeviceIds, std::vector<std::string>{""});
  }
}

// Showing is logged before the form opens: when the form fails, the line is there but the show
// count stays 0. A declined form counts as shown, yet logs neither consent nor an error. The names
// become part of the test names, so they must be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, Consent,
    ::testing::Values(ConsentCase{.name = "Offline", .network = NetworkReachability::NotReachable},
                      ConsentCase{.name = "UpdateFails",
                                  .updateError = "Network timeout",
                                  .lines = {"Consent update error: Network timeout"}},
                      ConsentCase{.name = "NotRequired", .lines = {kNotRequired}},
                      ConsentCase{.name = "Accepted",
                                  .formRequired = true,
                                  .lines = {kShowing, kObtained},
                                  .formShows = 1},
                      ConsentCase{.name = "Declined",
                                  .formRequired = true,
                                  .accepts = false,
                                  .lines = {kShowing},
                                  .formShows = 1},
                      ConsentCase{.name = "FormFails",
                                  .formRequired = true,
                                  .formError = "Form unavailable",
                                  .lines = {kShowing, "Form error: Form unavailable"}}),
    [](const ::testing::TestParamInfo<ConsentCase>& info) { return info.param.name; });

TEST_F(BootWorld, ConsentOnceObtainedIsNotAskedForAgain) {
  platform.consent->SetFormRequired(true);
  Make<Consent_Form>("Consent");
  Seconds(3);
  ASSERT_EQ(platform.consent->FormShowCount(), 1);
  // The capture starts after the first component has finished, so the line found below can only
  // come from the second one.
  LogCapture log;
  Make<Consent_Form>("ConsentAgain");
  Seconds(3);
  EXPECT_TRUE(log.Contains(kNotRequired));
  EXPECT_EQ(platform.consent->FormShowCount(), 1);
}

TEST_F(BootWorld, TheFormIsStillShownWhenTheSplashHasGoneBeforeTheAnswer) {
  platform.consent->SetFormRequired(true);
  // With the answer half a second away, destroying the component after one frame ensures that the
  // reply arrives when its object is gone. The reply must therefore not depend on the component
  // being alive.
  platform.consent->SetUpdateLatency(0.5);
  Consent_Form& consent = Make<Consent_Form>("Consent");
  Frames(1);
  world.Destroy(&consent.Object());
  Seconds(3);
  EXPECT_EQ(platform.consent->FormShowCount(), 1);
}

// ---- The shipped boot scenes.

const char* ActiveText(World& world, const char* path) {
  SceneObject* o = world.Find(path);
  // A missing object and an inactive one, including one under an inactive parent, give the same
  // answer.
  if (!o || !o->ActiveInHierarchy()) return "(hidden)";
  return o->GetComponent<Text>()->text.c_str();
}

TEST(BootContent, SplashOpensTheMenuThroughItsLoadingScreens) {
  RuntimeConfig config;
  config.content.root = std::string(STEELCITY_SOURCE_DIR) + "/content";
  config.registerTypes = [](Registry& r) {
    RegisterUiTypes(r);
    sc::game::RegisterGameTypes(r);
  };
  Runtime rt(config);
  ASSERT_TRUE(rt.Start("")) << rt.Scenes().LastError();
  ASSERT_EQ(rt.Scenes().ActiveSceneName(), "Splash") << "the splash comes first in the build";
  World& world = rt.GetWorld();
  auto seconds = [&](double s) {
    // Adding 0.5 before the cast rounds to the nearest frame; a product such as 8.9 * 60 may fall
    // just below 534 and would otherwise lose a frame.
    for (int i = 0; i < static_cast<int>(s * 60 + 0.5); ++i) rt.Step(testing::kFrame);
  };

  EXPECT_STREQ(ActiveText(world, "Canvas/Loading/Percent"), "0%");
  seconds(2.5);
  EXPECT_STREQ(ActiveText(world, "Canvas/Loading/Percent"), "50%");
  seconds(2.6);
  EXPECT_STREQ(ActiveText(world, "Canvas/Loading/Percent"), "(hidden)");
  EXPECT_STREQ(ActiveText(world, "Canvas/SplashScreen/Status"), "Initializing Data...");
  // The runs so far total 5.1 seconds, or 306 frames. These 534 bring the count to 840, and the
  // single step after them makes up for the starting frame.
  seconds(14 - 5.1);
  rt.Step(testing::kFrame);  // the status lines began on the first frame, not at load
  EXPECT_EQ(rt.Scenes().ActiveSceneName(), "MainMenu");
  EXPECT_STREQ(ActiveText(world, "Canvas/Loading/Percent"), "0%");
  EXPECT_STREQ(ActiveText(world, "Canvas/MenuPanel/Title"), "Main Menu") << "behind the bar";
  seconds(5);
  EXPECT_STREQ(ActiveText(world, "Canvas/Loading/Percent"), "(hidden)");
  EXPECT_STREQ(ActiveText(world, "Canvas/MenuPanel/Title"), "Main Menu");
  // The fallback of 500 differs from the expected 0, so this passes only if the key really exists.
  EXPECT_EQ(GetPrefs(world).GetInt("CashEarned", 500), 0) << "the first loading screen made it";
}

}  // namespace
}  // namespace sc::game
