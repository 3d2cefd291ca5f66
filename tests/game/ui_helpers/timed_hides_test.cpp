#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/core.h"
#include "game/ui_helpers/register_ui_helpers.h"
#include "game/ui_helpers/timed_hides.h"

namespace sc::game {
namespace {

constexpr double kFrame = 1.0 / 60.0;

// One helper on a fresh object, stepped frame by frame; records when the object shrank, went
// hidden or was destroyed, in real seconds since the helper was added.
class TimedHide : public ::testing::Test {
 protected:
  TimedHide() { RegisterUiHelpersTypes(registry); }

  struct Seen {
    double shrunk = -1;
    double hidden = -1;
    double destroyed = -1;
  };

  Seen Run(double seconds) {
    Seen seen;
    for (double t = kFrame; t <= seconds + 1e-9; t += kFrame) {
      world.Step(kFrame);
      SceneObject* o = panel.Get();
      if (!o && seen.destroyed < 0) seen.destroyed = t;
      if (!o) continue;
      if (!o->ActiveSelf() && seen.hidden < 0) seen.hidden = t;
      if (o->LocalScale().x == 0 && seen.shrunk < 0) seen.shrunk = t;
    }
    return seen;
  }

  SceneObject& CreatePanel() {
    SceneObject& o = world.CreateObject("Panel");
    panel = &o;
    return o;
  }

  Registry registry;
  World world{&registry};
  Ref<SceneObject> panel;  // empties when the object is destroyed
};

struct TimingCase {
  const char* name;
  std::function<void(SceneObject&)> attach;
  bool frozen;                       // the game time scale is 0 throughout
  double hidden, destroyed, shrunk;  // -1: never within the run
};

class TimedHideTiming : public TimedHide, public ::testing::WithParamInterface<TimingCase> {};

// Within two frames after the due time: a wait ends on the first frame past it.
void ExpectAt(double seen, double due, const char* what) {
  if (due < 0) {
    EXPECT_LT(seen, 0) << what << " should not happen";
  } else {
    EXPECT_GE(seen, due - 1e-6) << what;
    EXPECT_LE(seen, due + 2 * kFrame + 1e-6) << what;
  }
}

TEST_P(TimedHideTiming, HidesOrDestroysOnTime) {
  const TimingCase& c = GetParam();
  if (c.frozen) world.Time().SetTimeScale(0);
  c.attach(CreatePanel());
  Seen seen = Run(12.5);
  ExpectAt(seen.hidden, c.hidden, "hide");
  ExpectAt(seen.destroyed, c.destroyed, "destroy");
  ExpectAt(seen.shrunk, c.shrunk, "shrink");
}

template <class T>
std::function<void(SceneObject&)> Plain() {
  return [](SceneObject& o) { o.AddComponent<T>(); };
}

// Configured before it wakes, as a scene would.
template <class T, class F>
T& AddConfigured(SceneObject& o, F configure) {
  o.SetActive(false);
  T* helper = o.AddComponent<T>();
  configure(*helper);
  o.SetActive(true);
  return *helper;
}

std::function<void(SceneObject&)> Disable(float time) {
  return [time](SceneObject& o) {
    AddConfigured<DisableObject>(o, [time](DisableObject& d) { d.time = time; });
  };
}

std::function<void(SceneObject&)> HideReal(float time) {
  return [time](SceneObject& o) {
    AddConfigured<HideGameObject>(o, [time](HideGameObject& h) { h.time = time; });
  };
}

std::function<void(SceneObject&)> Disabler(float time, bool headshot) {
  return [time, headshot](SceneObject& o) {
    AddConfigured<AutoDisabler>(o, [time, headshot](AutoDisabler& d) {
      d.time = time;
      d.isHeadshotAnim = headshot;
    });
  };
}

INSTANTIATE_TEST_SUITE_P(
    Helpers, TimedHideTiming,
    ::testing::Values(
        TimingCase{"AutoDestroyAfterThree", Plain<AutoDestroy>(), false, -1, 3, -1},
        TimingCase{"DestroyObjectAfterTwo", Plain<DestroyObject>(), false, -1, 2, -1},
        TimingCase{"AutoEnableFalseAfterOne", Plain<autoEnableFalse>(), false, 1, -1, -1},
        TimingCase{"DisablePointerAfterTen", Plain<DisablePointer>(), false, 10, -1, -1},
        TimingCase{"DisableObjectAfterItsTime", Disable(0.5f), false, 0.5, -1, -1},
        TimingCase{"DisableObjectWaitsWhileFrozen", Disable(0.5f), true, -1, -1, -1},
        TimingCase{"HideGameObjectAfterItsTime", HideReal(0.75f), false, 0.75, -1, -1},
        TimingCase{"HideGameObjectRunsWhileFrozen", HideReal(0.75f), true, 0.75, -1, -1},
        TimingCase{"AutoDisablerAfterItsTime", Disabler(2, false), false, 2, -1, -1},
        TimingCase{"HeadshotShrinksThenHidesTwoLater", Disabler(1, true), false, 3, -1, 1},
        TimingCase{"AutoDisablerWaitsWhileFrozen", Disabler(2, false), true, -1, -1, -1}),
    [](const auto& info) { return std::string(info.param.name); });

// A routine hide ends with the object: hidden early, it hides nothing later, and shown again
// it counts its delay from zero.
TEST_F(TimedHide, HiddenEarlyThenShownStartsAFreshDelay) {
  SceneObject& o = CreatePanel();
  AddConfigured<DisableObject>(o, [](DisableObject& d) { d.time = 1; });
  Run(0.5);
  o.SetActive(false);
  Run(0.25);
  o.SetActive(true);
  Seen seen = Run(1.5);
  ExpectAt(seen.hidden, 1, "hide after the second show");
}

TEST_F(TimedHide, HideGameObjectGrowsEveryFrameWhileAsked) {
  SceneObject& o = CreatePanel();
  AddConfigured<HideGameObject>(o, [](HideGameObject& h) {
    h.time = 1;
    h.increaseScale = true;
  });
  for (int i = 0; i < 3; ++i) world.Step(kFrame);
  EXPECT_FLOAT_EQ(o.LocalScale().x, 4);
  EXPECT_FLOAT_EQ(o.LocalScale().z, 4);
}

}  // namespace
}  // namespace sc::game
