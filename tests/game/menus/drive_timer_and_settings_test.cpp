// The drive timer's cap and the robot-city settings' conversions and car controls.
#include "engine/core/log.h"
#include "game/boot/data_handler.h"
#include "game/economy/achievements_and_vc_handler.h"
#include "game/menus/player_skin_handler.h"
#include "game/menus/sensitivity_handler.h"
#include "game/menus/settings.h"
#include "packages/car_physics/car_settings.h"
#include "tests/game/menus/hub_world.h"

namespace sc::game::testing {
namespace {

class DriveTimerTest : public HubWorld {
 protected:
  // The data handler and the achievements pointer are reached through statics, so they are cleared
  // here to keep one test's counter and objects from reaching the next.
  ~DriveTimerTest() override {
    if (DataHandler* d = DataHandler::ExistingInstance()) world.Destroy(&d->Object());
    AchievementsAndVCHandler::Instance = nullptr;
  }
  // Hides the base class's Seconds, which steps time, so tests in this fixture must write
  // HubWorld::Seconds for that. Returning a reference lets a test set the stored counter as well
  // as read it.
  int32_t& Seconds() { return DataHandler::Instance(world)->inGameData.DriveMonsterTruck3min; }
  // Each call creates another object with its own timer, while all timers add to the one stored
  // counter.
  SceneObject& Timer() {
    SceneObject& o = world.CreateObject("MonsterTruck");
    o.AddComponent<PlayerSkinHandler>();
    return o;
  }
};

TEST_F(DriveTimerTest, CountsGameSecondsAndStopsAt181) {
  Seconds() = 170;
  Timer();
  Frames(1);
  HubWorld::Seconds(5.0);
  EXPECT_EQ(Seconds(), 175);
  // 175 plus 30 would be 205, so the cap has to hold the counter at 181.
  HubWorld::Seconds(30.0);
  EXPECT_EQ(Seconds(), 181);
}

TEST_F(DriveTimerTest, HiddenTimerStopsForGoodAndANewOneGoesOnFromTheStoredValue) {
  Seconds() = 10;
  SceneObject& first = Timer();
  Frames(1);
  HubWorld::Seconds(3.0);
  first.SetActive(false);
  HubWorld::Seconds(3.0);
  first.SetActive(true);
  HubWorld::Seconds(3.0);
  // Only the first three seconds count, 10 to 13. Had the timer resumed when shown again, the
  // value would be 16.
  EXPECT_EQ(Seconds(), 13);
  Timer();
  Frames(1);
  HubWorld::Seconds(2.0);
  // The new timer adds its two seconds to the stored 13. If the first one were still counting too,
  // the result would be 17.
  EXPECT_EQ(Seconds(), 15);
}

TEST_F(DriveTimerTest, PausedGameDoesNotCount) {
  Timer();
  Frames(1);
  // Time steps on at scale zero, so a timer that counted real seconds would show up here.
  world.Time().SetTimeScale(0);
  HubWorld::Seconds(5.0);
  EXPECT_EQ(Seconds(), 0);
}

class SettingsTest : public HubWorld {};

// The two ranges do not mirror each other: a fraction of 0 converts to 0 percent, but 0 percent is
// rejected on the way back. Rejected input gives -1 and one logged error.
TEST_F(SettingsTest, ConversionsAcceptTheirRangeAndLogTheRest) {
  struct Row {
    bool toPercent;
    float in, out;
    const char* error;
  };
  const Row rows[] = {
      {true, 0.0f, 0.0f, nullptr},
      {true, 1.0f, 100.0f, nullptr},
      {true, 1.5f, -1.0f, "Input value should be in the range [0, 1]"},
      {true, -0.1f, -1.0f, "Input value should be in the range [0, 1]"},
      {false, 1.0f, 0.01f, nullptr},
      {false, 100.0f, 1.0f, nullptr},
      {false, 0.0f, -1.0f, "Input value should be in the range [1, 100]"},
      {false, 101.0f, -1.0f, "Input value should be in the range [1, 100]"},
  };
  Settings& s = *world.CreateObject("Settings").AddComponent<Settings>();
  for (const Row& r : rows) {
    SCOPED_TRACE(r.in);
    // A fresh capture for each row, so the line counts below cover just one conversion.
    LogCapture log;
    float got = r.toPercent ? s.ConvertToPercentage(r.in) : s.ConvertToFraction(r.in);
    EXPECT_FLOAT_EQ(got, r.out);
    if (r.error) {
      // Stops the test here when nothing was logged, as the next lines read the first entry.
      ASSERT_EQ(log.Lines().size(), 1u);
      EXPECT_EQ(log.Lines()[0].level, LogLevel::Error);
      EXPECT_EQ(log.Lines()[0].text, r.error);
    } else {
      EXPECT_TRUE(log.Lines().empty());
    }
  }
}

// An absent value falls back to the buttons and is stored as 0. The value 7 matches no mode, so it
// stays stored, the steering keeps its earlier mode and no mode button is shown.
TEST_F(SettingsTest, StoredControlsChooseTheCarSteering) {
  struct Row {
    int stored;  // -1: absent
    pkg::MobileInputMode expected;
    int shown;  // -1: none
  };
  const Row rows[] = {{-1, pkg::MobileInputMode::Buttons, 0},
                      {1, pkg::MobileInputMode::SteeringWheel, 1},
                      {2, pkg::MobileInputMode::Tilt, 2},
                      {7, pkg::MobileInputMode::SteeringWheel, -1}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.stored);
    // Clears what the row before stored, so the "music" default of 0.5 has to be written anew each
    // time.
    Prefs().DeleteAll();
    if (r.stored >= 0) Prefs().SetInt("controls", r.stored);
    // A mode outside the buttons leaves the steering as it was.
    pkg::GetCarSettings(world).mobileInputMode = pkg::MobileInputMode::SteeringWheel;
    SceneObject& o = Hidden("Settings");
    auto* s = o.AddComponent<Settings>();
    for (int i = 0; i < 3; ++i)
      s->controlsButtons.push_back(Panel("Mode" + std::to_string(i), true));
    // The settings apply the stored mode on activation, so the preference, the starting steering
    // mode and the button list must all be ready by now.
    o.SetActive(true);
    EXPECT_EQ(pkg::GetCarSettings(world).mobileInputMode, r.expected);
    EXPECT_EQ(Prefs().GetInt("controls"), r.stored >= 0 ? r.stored : 0);
    EXPECT_FLOAT_EQ(Prefs().GetFloat("music"), 0.5f);
    // With shown at -1 the comparison is false for each index, so all three buttons must be
    // hidden.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(s->controlsButtons[i]->ActiveSelf(), i == r.shown);
    // Removes this row's settings before the next row builds its own under the same name.
    world.Destroy(&o);
    Frames(1);
  }
}

TEST_F(SettingsTest, TheSteeringWheelToggleSwitchesBetweenWheelAndButtons) {
  SensitivityHandler& h = *world.CreateObject("Sensitivity").AddComponent<SensitivityHandler>();
  h.toggleBtn = world.CreateObject("Toggle").AddComponent<Toggle>();
  // Set without notifying, so the change of steering can come only from the explicit Steer call.
  h.toggleBtn->SetIsOnWithoutNotify(true);
  h.Steer();
  EXPECT_EQ(pkg::GetCarSettings(world).mobileInputMode, pkg::MobileInputMode::SteeringWheel);
  h.toggleBtn->SetIsOnWithoutNotify(false);
  h.Steer();
  EXPECT_EQ(pkg::GetCarSettings(world).mobileInputMode, pkg::MobileInputMode::Buttons);
}

}  // namespace
}  // namespace sc::game::testing
