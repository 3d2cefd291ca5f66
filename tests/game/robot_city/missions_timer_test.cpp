// The mission timer: its text, expiry with and without a video to buy time, and the
// rewarded video's restart at 120 s.
#include <functional>

#include "tests/game/robot_city/missions_world.h"

namespace sc::game::testing {
namespace {

// Covers the mission timer from its text to what happens when it runs out. TimedMission marks
// level 1 as timed and accepts it, after which the timer counts down as frames pass. At zero it
// either stops the game and offers a rewarded video for more time, or fails the level when no ad
// can be shown. The ad double keeps the reward callback instead of playing anything, so a test
// decides when the video has ended. It has to be installed before the timer expires.
struct TimerTextCase {
  const char* name;
  float seconds;
  const char* text;
};

void PrintTo(const TimerTextCase& c, std::ostream* os) { *os << c.name; }

class TimerTextTable : public ::testing::TestWithParam<TimerTextCase> {};

TEST_P(TimerTextTable, MinutesPaddedSecondsNot) {
  EXPECT_EQ(FormatLevelTimer(GetParam().seconds), GetParam().text);
}

// The value is rounded to milliseconds before it is split: 59.9996 becomes 60.000 and so
// "01:0.000", while 59.9994 stays at 59.999. Minutes do not roll over into hours, so 3725.125 s is
// 62 * 60 + 5.125, and negative zero must lose its sign.
INSTANTIATE_TEST_SUITE_P(
    Texts, TimerTextTable,
    ::testing::Values(TimerTextCase{"MinuteAndAHalf", 75.5f, "01:15.500"},
                      TimerTextCase{"SingleDigitSeconds", 65.25f, "01:5.250"},
                      TimerTextCase{"RoundsUpIntoTheNextMinute", 59.9996f, "01:0.000"},
                      TimerTextCase{"JustBelowTheRoundUp", 59.9994f, "00:59.999"},
                      TimerTextCase{"Zero", 0, "00:0.000"},
                      TimerTextCase{"NegativeZero", -0.0f, "00:0.000"},
                      TimerTextCase{"TenMinutes", 600, "10:0.000"},
                      TimerTextCase{"OverAnHour", 3725.125f, "62:5.125"}),
    [](const auto& info) { return std::string(info.param.name); });

class VideoAds : public RecordingAds {
  SC_COMPONENT(VideoAds, RecordingAds)

 public:
  bool videoReady = true;
  // Empty until a video is requested, which lets a test tell whether one was shown at all.
  std::function<void()> reward;

  bool isAdmobRewardedVideoAvailable() override { return videoReady; }
  void ShowRewardedAD(std::function<void()> callback) override { reward = std::move(callback); }
};

class MissionTimer : public MissionWorld {
 protected:
  // The one component is reachable three ways: as the static instance used by the game, as the
  // fixture's recorder and as the video double.
  VideoAds& InstallVideoAds() {
    videoAds = world.CreateObject("AdsManager").AddComponent<VideoAds>();
    AdsManager::instance = videoAds;
    ads = videoAds;
    return *videoAds;
  }
  // A timed mission of `seconds` on level 1, past the scene's opening.
  MainManager& TimedMission(float seconds) {
    MainManager& m = Missions();
    Level(m, 1).isTimeMission = true;
    Level(m, 1).timeForMission = seconds;
    Seconds(0.1);
    m.missionOffer.acceptMission();
    return m;
  }

  VideoAds* videoAds = nullptr;
};

TEST_F(MissionTimer, RunsOutPausesOnTheVideoOfferAndTheVideoRestartsAt120) {
  InstallVideoAds();
  MainManager& m = TimedMission(20);
  // Of 20 s, 14.9 s are left here, just under the 15 s at which the warning shows; another 15 s
  // then takes the timer past zero.
  Seconds(5.1);
  EXPECT_TRUE(timer->timerunningout->ActiveSelf()) << "15 s or less left";
  Seconds(15);
  EXPECT_TRUE(timer->TimeUp);
  // The expired text is "00:00.000" with padded seconds, unlike the "00:0.000" the formatter gives
  // for zero.
  EXPECT_EQ(timer->TimerText->text, "00:00.000");
  EXPECT_EQ(world.Time().TimeScale(), 0);
  EXPECT_TRUE(m.levelFlow.watchVideoPanelForTimer->ActiveSelf());
  EXPECT_FALSE(m.levelFlow.failedPanel->ActiveSelf());

  timer->ShowRewardVideo();
  ASSERT_TRUE(videoAds->reward);
  // Plays the end of the video. The clock gets 120 s in place of what was left, and the game runs
  // again.
  videoAds->reward();
  EXPECT_EQ(world.Time().TimeScale(), 1);
  EXPECT_FALSE(timer->TimeUp);
  EXPECT_FLOAT_EQ(timer->totalTime, 120);
  EXPECT_FALSE(m.levelFlow.watchVideoPanelForTimer->ActiveSelf());
  EXPECT_FALSE(timer->timerunningout->ActiveSelf());
  Seconds(0.5);
  // About 119.5 s remain; only the minutes and whole seconds are compared, as the fraction depends
  // on the frames.
  EXPECT_EQ(timer->TimerText->text.substr(0, 6), "01:59.");
}

TEST_F(MissionTimer, NoVideoReadyShowsTheNotice) {
  InstallVideoAds().videoReady = false;
  TimedMission(1);
  timer->ShowRewardVideo();
  EXPECT_TRUE(timer->notVideoavail->ActiveSelf());
  // No callback was handed over, so no video was started.
  EXPECT_FALSE(videoAds->reward);
}

TEST_F(MissionTimer, DecliningTheVideoFailsTheLevel) {
  InstallVideoAds();
  MainManager& m = TimedMission(1);
  Seconds(1.1);
  timer->no();
  EXPECT_FALSE(m.levelFlow.watchVideoPanelForTimer->ActiveSelf());
  EXPECT_FALSE(timer->timerunningout->ActiveSelf());
  EXPECT_TRUE(m.levelFlow.failedPanel->ActiveSelf());
}

// There is no video to buy time with: the level fails instead of waiting on a panel.
TEST_F(MissionTimer, AdFreeExpiryFailsTheLevel) {
  // The service is there and a video is ready, but the ad-free flag alone must rule out the offer.
  InstallVideoAds().withoutAds = true;
  MainManager& m = TimedMission(1);
  Seconds(1.1);
  EXPECT_TRUE(timer->TimeUp);
  EXPECT_FALSE(m.levelFlow.watchVideoPanelForTimer->ActiveSelf());
  EXPECT_TRUE(m.levelFlow.failedPanel->ActiveSelf());
  Seconds(0.6);
  // The failure is reported once, with the level number in the event name.
  EXPECT_EQ(ads->Count("LogEvent Level_1_Failed"), 1);
}

TEST_F(MissionTimer, ExpiryWithoutAnAdServiceFailsTheLevelInsteadOfFreezing) {
  // No ad service is installed here; pausing for an offer nobody can answer would leave the game
  // stopped for good.
  MainManager& m = TimedMission(1);
  Seconds(1.1);
  EXPECT_TRUE(timer->TimeUp);
  EXPECT_FALSE(m.levelFlow.watchVideoPanelForTimer->ActiveSelf());
  EXPECT_TRUE(m.levelFlow.failedPanel->ActiveSelf());
}

TEST_F(MissionTimer, StopsWithTheLevelAndWhilePaused) {
  MainManager& m = TimedMission(60);
  Seconds(1);
  world.Time().SetTimeScale(0);
  // Frames keep running at scale 0, so an unchanged value shows that the timer follows game time.
  const float left = timer->totalTime;
  Seconds(1);
  EXPECT_FLOAT_EQ(timer->totalTime, left);
  world.Time().SetTimeScale(1);
  m.LevelCompletedCustom(2);
  // TimeUp also marks a timer halted by completion, so on its own it does not mean the level was
  // lost.
  EXPECT_TRUE(timer->TimeUp);
  EXPECT_FALSE(m.levelFlow.TimerOBJ->ActiveSelf());
}

}  // namespace
}  // namespace sc::game::testing
