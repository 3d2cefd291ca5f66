// The picker wheel: the odds follow the weights (a piece of weight 0 never comes up), a spin
// stops on the piece it reports and shows only that piece lit, and a wheel with nothing to
// win does not turn.
#include <gtest/gtest.h>

#include "engine/core/core.h"
#include "packages/picker_wheel/picker_wheel.h"

namespace sc::pkg {
namespace {

class PickerWheelTest : public ::testing::Test {
 protected:
  // Gives the wheel one highlight object per amount, in the same order, so an index means the same
  // piece in each list. Each finished spin adds its amount to reported, which lets a test count
  // the spins that ended.
  PickerWheel& Wheel(std::vector<int> amounts, std::vector<float> weights) {
    SceneObject& o = world.CreateObject("Wheel");
    PickerWheel* w = o.AddComponent<PickerWheel>();
    w->pieceAmounts = std::move(amounts);
    w->pieceWeights = std::move(weights);
    w->spinDuration = 1;
    for (size_t i = 0; i < w->pieceAmounts.size(); ++i) {
      w->pieceHighlights.push_back(&world.CreateObject("Lit"));
    }
    w->onSpinEnd = [this](int amount) { reported.push_back(amount); };
    return *w;
  }
  void Seconds(double s) {
    // Rounds to whole frames of 1/60 s, so 1.1 s is 66 steps and 1.0 / 60 is exactly one.
    for (int i = 0, n = static_cast<int>(s * 60 + 0.5); i < n; ++i) world.Step(1.0 / 60);
  }

  World world;
  std::vector<int> reported;
};

TEST_F(PickerWheelTest, StopsOnTheReportedPieceWithOnlyItLit) {
  PickerWheel& w = Wheel({10, 20, 30, 40, 50}, {1, 1, 1, 1, 1});
  for (int spin = 0; spin < 12; ++spin) {
    ASSERT_TRUE(w.Spin());
    EXPECT_FALSE(w.Spin()) << "a spin while turning is ignored";
    // The spin lasts 1 s, which leaves six frames for it to end and report.
    Seconds(1.1);
    ASSERT_EQ(reported.size(), static_cast<size_t>(spin + 1));
    EXPECT_FALSE(w.spinning);
    EXPECT_EQ(reported.back(), w.ChosenAmount());
    EXPECT_EQ(w.currentIndex, w.chosenIndex);
    for (int i = 0; i < 5; ++i) {
      EXPECT_EQ(w.pieceHighlights[i]->ActiveSelf(), i == w.chosenIndex) << "piece " << i;
    }
  }
}

TEST_F(PickerWheelTest, OddsFollowTheWeightsAndZeroNeverComesUp) {
  PickerWheel& w = Wheel({1, 2, 3}, {3, 0, 1});
  // With no duration a spin ends within the single frame stepped below, so 400 spins cost only 400
  // frames.
  w.spinDuration = 0;
  int counts[3] = {};
  for (int spin = 0; spin < 400; ++spin) {
    ASSERT_TRUE(w.Spin());
    Seconds(1.0 / 60);
    ++counts[w.chosenIndex];
  }
  EXPECT_EQ(counts[1], 0);
  // Weights 3 and 1 share 400 spins as about 300 to 100. Asking for more than double, and for more
  // than 50, leaves room for chance while equal odds would still fail.
  EXPECT_GT(counts[0], 2 * counts[2]);
  EXPECT_GT(counts[2], 50);
}

TEST_F(PickerWheelTest, NothingToWinMeansNoSpin) {
  struct Case {
    std::vector<int> amounts;
    std::vector<float> weights;
  } cases[] = {{{}, {}}, {{5, 6}, {0, -1}}, {{5, 6}, {}}};
  // The cases are a wheel without pieces, weights of 0 and -1 that leave nothing to draw, and
  // amounts that have no weights at all. With no piece chosen the amount reads 0.
  for (const Case& c : cases) {
    PickerWheel& w = Wheel(c.amounts, c.weights);
    EXPECT_FALSE(w.Spin());
    EXPECT_FALSE(w.spinning);
    EXPECT_EQ(w.ChosenAmount(), 0);
  }
}

}  // namespace
}  // namespace sc::pkg
