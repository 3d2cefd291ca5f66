// The drift score: points per drift frame, the bar towards the next hundred, and the
// multiplier step with its pop-up.
#include <algorithm>

#include "engine/ui/image.h"
#include "tests/game/robot_city/main_manager_world.h"

namespace sc::game::testing {
namespace {

class DriftScore : public MainManagerWorld {
 protected:
  // Builds the manager with the score texts and bar, then runs one frame so that it starts from a
  // complete HUD.
  MainManager& Drifting() {
    MainManager& m = Manager();
    m.drifting_text = NewText("DriftPoints");
    m.driftFillBar = world.CreateObject("DriftBar").AddComponent<Image>();
    m.driftCountText = NewText("DriftCount");
    // A starting scale other than 1 shows that the pop-up multiplies the original scale and
    // returns to it, here 2 to 3 and back.
    m.driftCountText->Object().SetLocalScale({2, 2, 2});
    world.Step(kStep);
    return m;
  }
};

TEST_F(DriftScore, TheHundredthPointStepsTheMultiplierAndPopsItsTextWithinHalfASecond) {
  MainManager& m = Drifting();
  for (int i = 0; i < 99; ++i) m.AddDriftingPoints();
  EXPECT_EQ(m.drifting_text->text, "99");
  EXPECT_FLOAT_EQ(m.driftFillBar->fillAmount, 0.99f);
  EXPECT_EQ(m.driftCount, 0);

  // The step happens inside this call, before another frame: 100 points become 0 and the bar
  // empties with them.
  m.AddDriftingPoints();
  EXPECT_EQ(m.points, 0);
  EXPECT_EQ(m.driftCount, 1);
  EXPECT_EQ(m.driftCountText->text, "x1");
  EXPECT_FLOAT_EQ(m.driftFillBar->fillAmount, 0);
  EXPECT_TRUE(m.isScaling);

  SceneObject& text = m.driftCountText->Object();
  float largest = 0;
  // 25 frames of 0.02 s are the half second in which the pop-up must rise and settle.
  for (int frame = 0; frame < 25; ++frame) {
    world.Step(kStep);
    largest = std::max(largest, text.LocalScale().x);
  }
  EXPECT_FLOAT_EQ(largest, 3) << "exactly 1.5 times the starting scale at the peak";
  EXPECT_EQ(text.LocalScale(), (Vec3{2, 2, 2}));
  EXPECT_FALSE(m.isScaling);
  EXPECT_FALSE(m.isCheckingPoints);
}

TEST_F(DriftScore, ABurstOfHundredsStepsTheMultiplierOncePerFrame) {
  MainManager& m = Drifting();
  // Writing the points directly skips AddDriftingPoints, so the check is started by hand. It takes
  // 100 at once and 100 more in the next frame, then finds 50 left and ends.
  m.points = 250;
  m.CheckAndIncrementDriftCount();
  EXPECT_EQ(m.points, 150);
  EXPECT_EQ(m.driftCountText->text, "x1");
  m.CheckAndIncrementDriftCount();  // already running
  EXPECT_EQ(m.points, 150);
  world.Step(kStep);
  EXPECT_EQ(m.points, 50);
  EXPECT_EQ(m.driftCountText->text, "x2");
  world.Step(kStep);
  EXPECT_FALSE(m.isCheckingPoints);
  EXPECT_EQ(m.driftCount, 2);
}

TEST_F(DriftScore, ThePopUpWaitsWhileTheGameIsPaused) {
  MainManager& m = Drifting();
  m.points = 99;
  m.AddDriftingPoints();
  Seconds(0.1);
  // Five frames into the pop-up; a pause must freeze the scale at this value rather than finish or
  // reset it.
  const Vec3 midway = m.driftCountText->Object().LocalScale();
  world.Time().SetTimeScale(0);
  Seconds(1);
  EXPECT_EQ(m.driftCountText->Object().LocalScale(), midway);
  EXPECT_TRUE(m.isScaling);
}

}  // namespace
}  // namespace sc::game::testing
