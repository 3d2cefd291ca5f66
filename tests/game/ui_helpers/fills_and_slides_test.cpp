/*
 * Tests the helpers that move a fill amount or a panel over time by stepping a world at 60 frames
 * a second and comparing positions with hand-computed ones. Fills covers the ping-pong bar and the
 * repeating fill on an Image; Slides covers DOMove on a RectTransform, from show to hide. Helpers
 * are configured while their object is inactive and start when it becomes active, so the time
 * since then decides the expected value. Tolerances allow for a frame or two of drift, while end
 * positions are checked far more tightly.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/easing.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/ui_helpers/curve_tween.h"
#include "game/ui_helpers/image_fill.h"
#include "game/ui_helpers/ui_tweens.h"
#include "tests/game/ui_helpers/helpers_world.h"

namespace sc::game {
namespace {

using testing::HelpersWorld;
using testing::kFrame;

class Fills : public HelpersWorld {
 protected:
  // Declared before image, which is added to it; members are initialised in this order.
  SceneObject& bar = world.CreateObject("Bar");
  Image* image = bar.AddComponent<Image>();
};

// tweeny's curves agree with the engine's own at the ends and, for the plain polynomials,
// in between.
TEST(EaseThroughTweeny, MatchesTheEnginesCurves) {
  for (Ease e : {Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::Unset, Ease::InOutCubic,
                 Ease::OutQuart, Ease::InSine, Ease::OutBack, Ease::OutBounce}) {
    EXPECT_FLOAT_EQ(EaseThroughTweeny(e, 0), 0) << static_cast<int>(e);
    EXPECT_FLOAT_EQ(EaseThroughTweeny(e, 1), 1) << static_cast<int>(e);
  }
  // Only the linear and polynomial curves are compared between the ends. Sine, back and bounce are
  // held to their end points alone.
  for (Ease e : {Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InOutCubic, Ease::OutQuart}) {
    for (float p : {0.25f, 0.5f, 0.8f}) {
      EXPECT_NEAR(EaseThroughTweeny(e, p), Evaluate(e, p), 1e-4f) << static_cast<int>(e) << p;
    }
  }
  EXPECT_GT(EaseThroughTweeny(Ease::OutBack, 0.7f), 1) << "back curves overshoot";
}

// The ping-pong: when the bar first turns, when it turns back, and what it does when it
// starts already at the end it heads for.
struct PingPongCase {
  const char* name;
  float startFill;
  bool startFilling;
  float perSecond;    // fillValue x fillSpeed
  double firstTurn;   // seconds until it turns
  double secondTurn;  // and until it turns again
};

class ImageFillPingPong : public Fills, public ::testing::WithParamInterface<PingPongCase> {};

TEST_P(ImageFillPingPong, TurnsAtEachEnd) {
  const PingPongCase& k = GetParam();
  image->SetFillAmount(k.startFill);
  ImageFill& f = Add<ImageFill>(bar, [&](ImageFill& h) {
    h.fillImage = image;
    h.fillValue = 0.5f;
    // Only the product of the two settings is meant to matter: for 4 per second fillValue is 0.5
    // and fillSpeed 8.
    h.fillSpeed = k.perSecond / 0.5f;
    h.isFill = k.startFilling;
  });
  // A turn that never comes leaves its -1, which fails the comparison at the end.
  double t = 0, turns[2] = {-1, -1};
  bool filling = f.isFill;
  // Stops at the second turn, or half a second after it was due, so a bar that never turns can't
  // hang the test.
  for (int turn = 0; t < k.secondTurn + 0.5 && turn < 2; t += kFrame) {
    world.Step(kFrame);
    if (f.isFill != filling) {
      // The step has already run but t has not moved on yet, hence the extra frame.
      turns[turn++] = t + kFrame;
      filling = f.isFill;
    }
    // Checked on each frame because a fast bar would step past the end if it weren't clamped: at 4
    // per second it moves about 0.067 a frame.
    EXPECT_GE(static_cast<float>(image->fillAmount), 0);
    EXPECT_LE(static_cast<float>(image->fillAmount), 1);
  }
  EXPECT_NEAR(turns[0], k.firstTurn, 2 * kFrame);
  EXPECT_NEAR(turns[1], k.secondTurn, 2 * kFrame);
}

// The times follow from distance over rate. FastBar goes from 0.2 to 1 in 0.8 / 4 = 0.2 seconds
// and empties in another 0.25, giving 0.45. FromHalfDownThenUp needs 0.5 / 0.5 = 1 second down and
// 2 more up. A bar that starts full while filling turns on its first frame.
INSTANTIATE_TEST_SUITE_P(
    Fills, ImageFillPingPong,
    ::testing::Values(PingPongCase{"FromEmptyUpThenDown", 0, true, 1, 1, 2},
                      PingPongCase{"FromHalfDownThenUp", 0.5f, false, 0.5f, 1, 3},
                      PingPongCase{"FastBar", 0.2f, true, 4, 0.2, 0.45},
                      PingPongCase{"StartsFullWhileFilling", 1, true, 1, kFrame, 1 + kFrame}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Fills, ImageFillFollowsGameTime) {
  image->SetFillAmount(0);
  Add<ImageFill>(bar, [&](ImageFill& h) {
    h.fillImage = image;
    h.fillValue = 1;
    h.fillSpeed = 1;
  });
  // At this rate the bar would be full after the second below if it ran on real time.
  world.Time().SetTimeScale(0);
  Run(1);
  EXPECT_FLOAT_EQ(image->fillAmount, 0);
}

TEST_F(Fills, FilledAnimationRunsUpAgainAndAgain) {
  // Starts full, so the first frame has to show the reset to empty.
  image->SetFillAmount(1);
  Add<FilledAnimation>(bar, [&](FilledAnimation& h) {
    h.filledImage = image;
    h.animationDuration = 2;
    h.endFillAmount = 0.8f;
  });
  world.Step(kFrame);  // first frame: back to empty
  EXPECT_LT(static_cast<float>(image->fillAmount), 0.02f);
  // Half of the 2 second run towards 0.8 gives 0.4; after 1.9 seconds it is 0.95 x 0.8 = 0.76.
  Run(1);
  EXPECT_NEAR(static_cast<float>(image->fillAmount), 0.4f, 0.02f) << "linear";
  Run(0.9);
  EXPECT_NEAR(static_cast<float>(image->fillAmount), 0.76f, 0.02f);
  Run(0.2);
  EXPECT_LT(static_cast<float>(image->fillAmount), 0.1f) << "starts over from empty";
  // Four seconds are two whole rounds, so the bar is back about 0.1 seconds into a run: 0.05 x 0.8
  // = 0.04.
  Run(4);
  EXPECT_NEAR(static_cast<float>(image->fillAmount), 0.04f, 0.03f) << "for ever";
}

TEST_F(Fills, FilledAnimationWithoutAnImageSaysSo) {
  LogCapture log;
  Add<FilledAnimation>(bar, [](FilledAnimation&) {});
  world.Step(kFrame);
  EXPECT_TRUE(log.Contains("Filled Image reference is not set."));
}

// DOMove: where the element is along the way, per delay, duration, ease and clock.
struct SlideCase {
  const char* name;
  float delay, duration;
  Ease ease;
  bool realTime;
  bool frozen;      // game time scale 0
  double at;        // seconds after the show
  float expectedX;  // from 0 towards 100
};

class Slides : public HelpersWorld, public ::testing::WithParamInterface<SlideCase> {};

TEST_P(Slides, SlidesInOnShowAndOutOnHide) {
  const SlideCase& k = GetParam();
  if (k.frozen) world.Time().SetTimeScale(0);
  SceneObject& o = world.CreateObject("Panel");
  RectTransform* rect = o.AddComponent<RectTransform>();
  // Add gives the object back as it found it, so the panel stays hidden and the slide starts only
  // at the show below.
  o.SetActive(false);
  Add<DOMove>(o, [&](DOMove& m) {
    m.enableRectPos = {100, 50};
    m.disableRectPos = {0, 0};
    m.delay = k.delay;
    m.duration = k.duration;
    m.easeType = k.ease;
    m.IgnorTimeScele = k.realTime;
  });
  o.SetActive(true);
  Run(k.at);
  EXPECT_NEAR(rect->anchoredPosition.x, k.expectedX, 1.5f);
  // The target is (100, 50), so y is half of x at any point of the slide.
  EXPECT_NEAR(rect->anchoredPosition.y, k.expectedX / 2, 1.0f);
  // Hidden, it goes back out even though nobody sees it, so the next show slides in again.
  Run(k.delay + k.duration + 0.1);
  o.SetActive(false);
  Run(k.delay + k.duration + 0.1);
  EXPECT_FLOAT_EQ(rect->anchoredPosition.x, 0);
  EXPECT_FLOAT_EQ(rect->anchoredPosition.y, 0);
}

// Linear half way gives 50. OutQuad at 0.5 gives 1 - 0.5 x 0.5 = 0.75, so 75, and an unset ease
// must match it. AfterItsDelay has spent 0.5 of its 1 second waiting, so it too is at 50.
// ArrivesExactly looks 0.1 seconds past the end, when OutBack's overshoot must be gone.
INSTANTIATE_TEST_SUITE_P(
    Fills, Slides,
    ::testing::Values(SlideCase{"LinearHalfWay", 0, 1, Ease::Linear, false, false, 0.5, 50},
                      SlideCase{"DefaultEaseIsOutQuad", 0, 1, Ease::Unset, false, false, 0.5, 75},
                      SlideCase{"WaitsItsDelay", 0.5f, 1, Ease::Linear, false, false, 0.5, 0},
                      SlideCase{"AfterItsDelay", 0.5f, 1, Ease::Linear, false, false, 1, 50},
                      SlideCase{"ArrivesExactly", 0, 0.5f, Ease::OutBack, false, false, 0.6, 100},
                      SlideCase{"FrozenGameHoldsIt", 0, 1, Ease::Linear, false, true, 0.5, 0},
                      SlideCase{"RealTimeRunsFrozen", 0, 1, Ease::Linear, true, true, 0.5, 50}),
    [](const auto& info) { return std::string(info.param.name); });

// A hide during the show's slide takes over from where the panel is.
TEST_F(Slides, HideMidwayTurnsTheSlideAround) {
  SceneObject& o = world.CreateObject("Panel");
  RectTransform* rect = o.AddComponent<RectTransform>();
  o.SetActive(false);
  Add<DOMove>(o, [](DOMove& m) {
    m.enableRectPos = {100, 0};
    m.duration = 1;
    m.easeType = Ease::Linear;
  });
  o.SetActive(true);
  Run(0.5);
  o.SetActive(false);
  Run(0.5);
  // The hide began at 50 and takes its full second to reach 0, so half way it is at 25. Starting
  // from the shown position of 100 would give 50 here.
  EXPECT_NEAR(rect->anchoredPosition.x, 25, 1.5f);
  Run(0.6);
  EXPECT_FLOAT_EQ(rect->anchoredPosition.x, 0);
}

}  // namespace
}  // namespace sc::game
