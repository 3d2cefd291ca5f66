// The drift score: points per drift frame, the bar towards the next hundred, and the
// multiplier step with its pop-up.
#include <algorithm>

#include "engine/ui/image.h"
#include "tests/game/robot_city/main_manager_world.h"

namespace sc::game::testing {
namespace {

class DriftScore : public MainManagerWorld {
 protected:
  MainManager& Drifting() {
    MainManager& m = Manager();
    m.driftScore.drifting_text = NewText("DriftPoints");
    m.driftScore.driftFillBar = world.CreateObject("DriftBar").AddComponent<Image>();
    m.driftScore.driftCountText = NewText("DriftCount");
    // Starting at 2 rather than 1 tells a peak of 1.5 times the start (3) from a fixed scale of
    // 1.5, and a return to the start from a reset to 1.
    m.driftScore.driftCountText->Object().SetLocalScale({2, 2, 2});
    world.Step(kStep);
    return m;
  }
};

TEST_F(DriftScore, TheHundredthPointStepsTheMultiplierAndPopsItsTextWithinHalfASecond) {
  MainManager& m = Drifting();
  for (int i = 0; i < 99; ++i) m.driftScore.AddDriftingPoints();
  EXPECT_EQ(m.driftScore.drifting_text->text, "99");
  EXPECT_FLOAT_EQ(m.driftScore.driftFillBar->fillAmount, 0.99f);
  EXPECT_EQ(m.driftScore.driftCount, 0);

  // The step takes 100 points off within this call, so points, count, text and bar can be checked
  // before a frame passes.
  m.driftScore.AddDriftingPoints();
  EXPECT_EQ(m.driftScore.points, 0);
  EXPECT_EQ(m.driftScore.driftCount, 1);
  EXPECT_EQ(m.driftScore.driftCountText->text, "x1");
  EXPECT_FLOAT_EQ(m.driftScore.driftFillBar->fillAmount, 0);
  EXPECT_TRUE(m.driftScore.isScaling);

  SceneObject& text = m.driftScore.driftCountText->Object();
  float largest = 0;
  for (int frame = 0; frame < 25; ++frame) {
    world.Step(kStep);
    // The peak is sampled after each frame, since the text has shrunk back by the end of the loop.
    largest = std::max(largest, text.LocalScale().x);
  }
  EXPECT_FLOAT_EQ(largest, 3) << "exactly 1.5 times the starting scale at the peak";
  EXPECT_EQ(text.LocalScale(), (Vec3{2, 2, 2}));
  EXPECT_FALSE(m.driftScore.isScaling);
  EXPECT_FALSE(m.driftScore.isCheckingPoints);
}

TEST_F(DriftScore, ABurstOfHundredsStepsTheMultiplierOncePerFrame) {
  MainManager& m = Drifting();
  m.driftScore.points = 250;
  // The first hundred goes at once (250 to 150), and a second call during the run changes nothing.
  // The next frame takes 150 to 50, and the one after finds less than 100 and ends the run with a
  // count of 2.
  m.driftScore.CheckAndIncrementDriftCount();
  EXPECT_EQ(m.driftScore.points, 150);
  EXPECT_EQ(m.driftScore.driftCountText->text, "x1");
  m.driftScore.CheckAndIncrementDriftCount();  // already running
  EXPECT_EQ(m.driftScore.points, 150);
  world.Step(kStep);
  EXPECT_EQ(m.driftScore.points, 50);
  EXPECT_EQ(m.driftScore.driftCountText->text, "x2");
  world.Step(kStep);
  EXPECT_FALSE(m.driftScore.isCheckingPoints);
  EXPECT_EQ(m.driftScore.driftCount, 2);
}

TEST_F(DriftScore, ThePopUpWaitsWhileTheGameIsPaused) {
  MainManager& m = Drifting();
  m.driftScore.points = 99;
  m.driftScore.AddDriftingPoints();
  Seconds(0.1);
  const Vec3 midway = m.driftScore.driftCountText->Object().LocalScale();
  world.Time().SetTimeScale(0);
  // A pop-up timed on an unscaled clock would finish well within this second and fail both checks.
  Seconds(1);
  EXPECT_EQ(m.driftScore.driftCountText->Object().LocalScale(), midway);
  EXPECT_TRUE(m.driftScore.isScaling);
}

}  // namespace
}  // namespace sc::game::testing
