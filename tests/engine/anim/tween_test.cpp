/*
 * Checks the easing curves on their own, then tweens running inside a World. Each step of 1/60 s
 * advances the tweens, which work on their target through a getter and setter or through helpers
 * for images, sliders and objects. The returned handle tells whether a tween is still active and
 * can kill it. Durations are checked by counting frames, 60 to a second.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/anim/anim_types.h"
#include "engine/anim/tween_helpers.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"

namespace sc {
namespace {

constexpr double kFrame = 1.0 / 60.0;

TEST(Easing, EveryCurveStartsAtZeroAndEndsAtOne) {
  const auto& names = EnumNames<Ease>::Get();
  // Casting the index works only while the enum counts up from 0 in the order of its names. Times
  // outside 0 to 1 must clamp to the ends.
  for (size_t i = 0; i < names.size(); ++i) {
    Ease e = static_cast<Ease>(i);
    SCOPED_TRACE(names[i]);
    EXPECT_EQ(Evaluate(e, 0), 0);
    EXPECT_EQ(Evaluate(e, 1), 1);
    EXPECT_EQ(Evaluate(e, -2), 0);
    EXPECT_EQ(Evaluate(e, 3), 1);
  }
  struct Row {
    Ease ease;
    float t, expected;
  };
  const Row rows[] = {
      {Ease::Linear, 0.3f, 0.3f},         {Ease::InQuad, 0.5f, 0.25f},
      {Ease::OutQuad, 0.5f, 0.75f},       {Ease::Unset, 0.5f, 0.75f},
      {Ease::InOutQuad, 0.25f, 0.125f},   {Ease::InCubic, 0.5f, 0.125f},
      {Ease::OutCubic, 0.5f, 0.875f},     {Ease::InOutSine, 0.5f, 0.5f},
      {Ease::OutBounce, 0.5f, 0.765625f}, {Ease::InOutBack, 0.5f, 0.5f},
  };
  // At 0.5, InQuad gives 0.5 * 0.5 = 0.25 and OutQuad 1 - 0.25 = 0.75, which Unset must match.
  // InOutQuad at 0.25 gives 2 * 0.0625 = 0.125.
  for (const Row& row : rows) EXPECT_NEAR(Evaluate(row.ease, row.t), row.expected, 1e-5f);
  EXPECT_LT(Evaluate(Ease::InOutBack, 0.1f), 0) << "backs up before it starts";
  EXPECT_GT(Evaluate(Ease::OutBack, 0.8f), 1) << "overshoots before it settles";
  EXPECT_GT(Evaluate(Ease::OutElastic, 0.1f), 1);
}

class TweenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InstallAnimServices(world);
    tweens = GetTweens(world);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Step(kFrame);
  }
  World world;
  TweenService* tweens = nullptr;
};

TEST_F(TweenTest, RunsForItsDurationAndEndsExactlyOnTheEndValue) {
  float x = 0;
  int updates = 0;
  int completes = 0;
  Tween t = tweens->To([&] { return x; }, [&](float v) { x = v; }, 10.0f, 1.0f)
                .SetEase(Ease::Linear)
                .OnUpdate([&] { ++updates; })
                .OnComplete([&] { ++completes; });
  Frames(30);
  EXPECT_NEAR(x, 5, 1e-3f);
  // After 59 frames the value is about 9.83; the 60th must land on exactly 10, with no rounding
  // left over.
  Frames(29);
  EXPECT_LT(x, 10);
  EXPECT_TRUE(t.IsActive());
  Frames(1);
  EXPECT_EQ(x, 10);
  EXPECT_EQ(completes, 1);
  EXPECT_EQ(updates, 60);
  EXPECT_FALSE(t.IsActive());
  Frames(10);
  EXPECT_EQ(completes, 1);
  t.SetEase(Ease::InQuad);  // on a dead handle: nothing
}

TEST_F(TweenTest, IntsStepInWholeNumbersAndDelaysStartLate) {
  int n = 0;
  std::vector<int> seen;
  tweens->To([&] { return n; }, [&](int v) { seen.push_back(n = v); }, 4, 0.1f)
      .SetEase(Ease::Linear)
      .SetDelay(0.05f);
  Frames(2);
  EXPECT_TRUE(seen.empty()) << "still waiting out the delay";
  // The 0.1 s cover 6 steps of 4 / 6 = 0.67. With the first update at 0 that makes seven, on
  // frames 3 to 9; frame 10 adds none.
  Frames(8);
  // Starts on frame 3 (0.05 s), then steps of 1/60 s: 0.67 -> 1, 1.33 -> 1, 2, 2.67 -> 3 ...
  EXPECT_EQ(seen, (std::vector<int>{0, 1, 1, 2, 3, 3, 4}));
  EXPECT_EQ(n, 4);
  EXPECT_EQ(tween_detail::Interpolate(0, 1, 0.5f), 0) << "halves round to even";
  EXPECT_EQ(tween_detail::Interpolate(0, 3, 0.5f), 2);
}

TEST_F(TweenTest, KeepsRunningOnAHiddenTargetAndDiesWithADestroyedOne) {
  SceneObject& bar = world.CreateObject("bar");
  Image* fill = bar.AddComponent<Image>();
  fill->fillAmount = 0;
  bool completed = false;
  Tween grow =
      TweenFillAmount(*fill, 1, 1.0f).SetEase(Ease::Linear).OnComplete([&] { completed = true; });
  bar.SetActive(false);
  Frames(30);
  EXPECT_NEAR(fill->fillAmount, 0.5f, 1e-3f);

  SceneObject& box = world.CreateObject("box");
  Tween move = TweenPosition(box, {0, 10, 0}, 1.0f);
  Frames(10);
  // Read before the box is destroyed; a value above 0 shows that the tween was really moving it.
  float y = box.Position().y;
  world.Destroy(&bar);
  world.Destroy(&box);
  Frames(1);
  EXPECT_FALSE(grow.IsActive());
  EXPECT_FALSE(move.IsActive());
  // Long enough to pass the 1 s end of both tweens, so the completion callback would have run had
  // its tween lived on.
  Frames(60);
  EXPECT_FALSE(completed);
  EXPECT_EQ(tweens->ActiveCount(), 0);
  EXPECT_GT(y, 0);
}

TEST_F(TweenTest, IgnoreTimeScaleRunsWhileTheGameIsPaused) {
  SceneObject& panel = world.CreateObject("panel");
  CanvasGroup* group = panel.AddComponent<CanvasGroup>();
  group->alpha = 0;
  float scaled = 0;
  // Both tweens last 0.5 s, or 30 frames; with the time scale at 0 only this one, set to ignore
  // it, may move.
  Tween fade = TweenAlpha(*group, 1, 0.5f).SetUpdate(true);
  tweens->To([&] { return scaled; }, [&](float v) { scaled = v; }, 1.0f, 0.5f);
  world.Time().SetTimeScale(0);
  Frames(30);
  EXPECT_EQ(static_cast<float>(group->alpha), 1);
  EXPECT_FALSE(fade.IsActive());
  EXPECT_EQ(scaled, 0);
}

TEST_F(TweenTest, LoopsRestartAndCallbacksMayKillAndCreate) {
  float x = 0;
  Tween forever = tweens->To([&] { return x; }, [&](float v) { x = v; }, 1.0f, 0.5f)
                      .SetEase(Ease::Linear)
                      .SetLoops(-1);
  Frames(45);  // 1.5 loops
  EXPECT_NEAR(x, 0.5f, 1e-3f);
  EXPECT_TRUE(forever.IsActive());
  // The tweens below also write x, so the endless one has to stop first.
  forever.Kill();
  EXPECT_FALSE(forever.IsActive());

  // A slider tween notifies the slider's listeners; one that kills itself stops at once.
  Slider* slider = world.CreateObject("health").AddComponent<Slider>();
  slider->maxValue = 100;
  int heard = 0;
  // Declared before the listener, which captures it by reference and kills it on the third change,
  // from within the tween's own update.
  Tween drop;
  slider->AddListener([&](float) {
    if (++heard == 3) drop.Kill();
  });
  drop = TweenSliderValue(*slider, 100, 1.0f);
  Tween chained;
  tweens->To([&] { return x; }, [&](float v) { x = v; }, 2.0f, 0.0f).OnComplete([&] {
    chained = tweens->To([&] { return x; }, [&](float v) { x = v; }, 9.0f, 0.0f);
  });
  // The tween of zero length ends in this frame at 2; the one its callback creates brings x to 9
  // only in the frames after.
  Frames(1);
  EXPECT_EQ(x, 2) << "a tween made in a callback starts on the next frame";
  Frames(5);
  EXPECT_EQ(heard, 3);
  EXPECT_EQ(x, 9);
  EXPECT_FALSE(chained.IsActive());
}

}  // namespace
}  // namespace sc
