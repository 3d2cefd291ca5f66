// Damage indicators: who counts as in sight (strictly inside the view and in front of the
// camera), one arrow per attacker however often it hits, and the arrow's full life: shown for
// 5 s after the last hit, faded out and gone, with the map holding only the live arrows.
#include <gtest/gtest.h>

#include "engine/core/core.h"
#include "engine/render/camera.h"
#include "game/enemies/di_system.h"

namespace sc::game {
namespace {

constexpr double kFrame = 1.0 / 60;

struct Hud {
  World world;
  DI_System* system = nullptr;
  SceneObject* player = nullptr;

  Hud() {
    SceneObject& eye = world.CreateObject("Main Camera");
    auto* camera = eye.AddComponent<Camera>();
    player = &world.CreateObject("Player");
    SceneObject& prefab = world.CreateTemplate("DamageArrow");
    prefab.AddComponent<DamageIndicator>();
    SceneObject& holder = world.CreateObject("Indicators");
    SceneObject& hud = world.CreateObject("HUD");
    hud.SetActive(false);
    system = hud.AddComponent<DI_System>();
    system->camera = camera;
    system->player = player;
    system->holder = &holder;
    system->indicatorPrefab = &prefab;
    hud.SetActive(true);
  }
  ~Hud() { system->Object().SetActive(false); }
  SceneObject& Attacker(const char* name, Vec3 at) {
    SceneObject& o = world.CreateObject(name);
    o.SetPosition(at);
    return o;
  }
  void Seconds(double s) {
    for (int i = 0; i < static_cast<int>(s / kFrame + 0.5); ++i) world.Step(kFrame);
  }
};

TEST(DamageIndicator, OnlyAnAttackerStrictlyInsideTheViewAndInFrontIsInSight) {
  Hud hud;
  struct Case {
    const char* where;
    Vec3 at;
    bool inSight;
  } cases[] = {
      {"ahead", {0, 0, 10}, true},
      {"behind the camera", {0, 0, -10}, false},
      {"far to the left", {-100, 0, 10}, false},
      {"high above", {0, 100, 10}, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DI_System::CheckIfObjectInSight(&hud.Attacker(c.where, c.at)), c.inSight) << c.where;
  }
}

TEST(DamageIndicator, HitsFromOneAttackerRefreshOneArrowAndAnotherAttackerGetsItsOwn) {
  Hud hud;
  SceneObject& behind = hud.Attacker("Behind", {0, 0, -10});
  SceneObject& ahead = hud.Attacker("Ahead", {0, 0, 10});
  DI_System::ReportAttacker(&ahead);
  EXPECT_TRUE(hud.system->Indicators.empty()) << "an attacker in sight gets no arrow";
  for (int hit = 0; hit < 3; ++hit) {
    DI_System::ReportAttacker(&behind);
    hud.Seconds(2);
  }
  ASSERT_EQ(hud.system->Indicators.size(), 1u);
  SceneObject& left = hud.Attacker("Left", {-100, 0, 0});
  DI_System::ReportAttacker(&left);
  EXPECT_EQ(hud.system->Indicators.size(), 2u);
  // 4 s after the last hit from behind the arrow is still up; by 6.5 s it has faded and gone.
  hud.Seconds(2);
  EXPECT_EQ(hud.system->Indicators.count(&behind), 1u);
  hud.Seconds(2.5);
  EXPECT_EQ(hud.system->Indicators.count(&behind), 0u);
}

TEST(DamageIndicator, AHitReportWithNoSystemEnabledShowsNothingAndDoesNotFail) {
  World world;
  SceneObject& attacker = world.CreateObject("Attacker");
  DI_System::ReportAttacker(&attacker);
  DI_System::ReportAttacker(nullptr);
  SUCCEED();
}

}  // namespace
}  // namespace sc::game
