/*
 * Plays a fold on a small car and reads back the parts' poses, the paint and which renderers are
 * on. The fixture builds the hierarchy, wires the fold to it and steps one frame, so each test
 * begins with the figure already hidden. Time then moves only through Seconds, in whole frames.
 */
#include <gtest/gtest.h>

#include "engine/anim/anim_types.h"
#include "engine/anim/fold_morph.h"
#include "engine/render/renderer.h"

namespace sc {
namespace {

constexpr double kFrame = 1.0 / 60.0;

// A car body with a wheel, and the robot figure that folds into it: a torso that starts
// standing 2 m up and a leg that waits half the fold before it tucks in.
class FoldMorphTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InstallAnimServices(world);
    SceneObject& car = world.CreateObject("car");
    body = car.AddComponent<MeshRenderer>();
    body->SetMaterial("robot_blaze");
    SceneObject& wheel = world.CreateObject("wheel");
    wheel.SetParent(&car, false);
    tyre = wheel.AddComponent<MeshRenderer>();
    SceneObject& flame = world.CreateObject("flame");
    flame.SetParent(&car, false);
    off = flame.AddComponent<MeshRenderer>();
    // Off before any fold, to tell restoring the earlier state from switching everything on.
    off->SetEnabled(false);

    figure = &world.CreateObject("figure");
    figure->SetParent(&car, false);
    torso = &world.CreateObject("torso");
    torso->SetParent(figure, false);
    // The object's own pose is where the fold ends and the part's from values are where it starts:
    // the torso sinks from 2.8 to 0.8.
    torso->SetLocalPosition({0, 0.8f, 0});
    torsoPart = torso->AddComponent<FoldPart>();
    torsoPart->fromPosition = {0, 2.8f, 0};
    torsoPart->fromScale = {0.5f, 1, 0.5f};
    paint = torso->AddComponent<MeshRenderer>();
    leg = &world.CreateObject("leg");
    leg->SetParent(figure, false);
    leg->SetLocalPosition({0, 0.4f, -1});
    legPart = leg->AddComponent<FoldPart>();
    legPart->fromPosition = {0, 0.4f, 0};
    legPart->fromRotation = {90, 0, 0};
    // A share of the fold, not seconds: 0.5 of 0.8 s keeps the leg still until 0.4 s.
    legPart->delay = 0.5f;

    fold = car.AddComponent<FoldMorph>();
    fold->figure = figure;
    fold->model = &car;
    fold->duration = 0.8f;
    fold->ease = Ease::Linear;
    fold->paintFrom = body;
    fold->painted = {Ref<Renderer>(paint)};
    world.Step(kFrame);
  }
  void Seconds(double s) {
    // Adding 0.5 rounds to the nearest frame; a quotient just under 24 would otherwise lose one.
    for (int i = 0; i < static_cast<int>(s / kFrame + 0.5); ++i) world.Step(kFrame);
  }

  World world;
  MeshRenderer *body = nullptr, *tyre = nullptr, *off = nullptr, *paint = nullptr;
  SceneObject *figure = nullptr, *torso = nullptr, *leg = nullptr;
  FoldPart *torsoPart = nullptr, *legPart = nullptr;
  FoldMorph* fold = nullptr;
};

TEST_F(FoldMorphTest, TheFigureFoldsIntoTheModelThenTheModelShowsAgain) {
  EXPECT_FALSE(figure->ActiveSelf()) << "the stand-in waits hidden";
  fold->Play();
  EXPECT_TRUE(figure->ActiveSelf());
  EXPECT_FALSE(body->IsEnabled());
  EXPECT_FALSE(tyre->IsEnabled());
  EXPECT_TRUE(paint->IsEnabled()) << "the figure's own parts stay drawn";
  EXPECT_EQ(paint->Material(), "robot_blaze") << "in the model's paint";
  EXPECT_NEAR(torso->LocalPosition().y, 2.8f, 1e-4f);
  EXPECT_NEAR(torso->LocalScale().x, 0.5f, 1e-4f);

  Seconds(0.4);
  // 24 of 48 frames at linear ease: 2.8 - 2 * 0.5 = 1.8, with about one frame's travel as
  // tolerance.
  EXPECT_NEAR(torso->LocalPosition().y, 1.8f, 0.05f) << "half way down";
  EXPECT_NEAR(leg->LocalPosition().z, 0, 1e-4f) << "the leg waits its turn";
  Seconds(0.2);
  // At 0.6 s the leg is halfway through its own 0.4 s, so near -0.5.
  EXPECT_LT(leg->LocalPosition().z, -0.3f);
  EXPECT_GT(leg->LocalPosition().z, -0.7f);

  // Brings the total to 0.85 s, just past the end.
  Seconds(0.25);
  EXPECT_FALSE(fold->Playing());
  EXPECT_FALSE(figure->ActiveSelf());
  EXPECT_TRUE(body->IsEnabled());
  EXPECT_TRUE(tyre->IsEnabled());
  EXPECT_FALSE(off->IsEnabled()) << "what was hidden before stays hidden";
  EXPECT_NEAR(torso->LocalPosition().y, 0.8f, 1e-4f);
  EXPECT_NEAR(leg->LocalPosition().z, -1, 1e-4f);
}

TEST_F(FoldMorphTest, PausedItHoldsAndHiddenItStopsAndGivesTheModelBack) {
  fold->Play();
  Seconds(0.2);
  const float y = torso->LocalPosition().y;
  world.Time().SetTimeScale(0);
  // Longer than the whole fold, so any progress on unscaled time would finish it.
  Seconds(1);
  EXPECT_TRUE(fold->Playing());
  EXPECT_FLOAT_EQ(torso->LocalPosition().y, y);
  world.Time().SetTimeScale(1);

  // The body is already off here, so taking its current state as the one to restore would leave it
  // hidden for good.
  fold->Play();  // asked again while playing: starts over, the model stays hidden
  EXPECT_NEAR(torso->LocalPosition().y, 2.8f, 1e-4f);
  fold->Object().SetActive(false);
  EXPECT_FALSE(fold->Playing());
  EXPECT_TRUE(body->IsEnabled());
  EXPECT_TRUE(tyre->IsEnabled());
  EXPECT_FALSE(off->IsEnabled());
}

}  // namespace
}  // namespace sc
