/*
 * Tests the components that pass on their own object's enable and disable to other objects, as
 * event lists, object lists, a sound or a delayed hand-over. Relays provides a panel that carries
 * the component and three targets, a, b and c, whose active state is the result to read. Immediate
 * effects are checked right after SetActive, delayed ones after Run has stepped the world. The
 * delayed tests also hide the panel early, since hiding has to cancel what is pending.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/audio_source.h"
#include "game/ui_helpers/enable_disable_objects.h"
#include "game/ui_helpers/enable_next.h"
#include "game/ui_helpers/event_relays.h"
#include "tests/game/ui_helpers/helpers_world.h"

namespace sc::game {
namespace {

using testing::HelpersWorld;

class Relays : public HelpersWorld {
 protected:
  SceneObject& panel = world.CreateObject("Panel");
  SceneObject& a = world.CreateObject("A");
  SceneObject& b = world.CreateObject("B");
  SceneObject& c = world.CreateObject("C");
};

// Binds the same call a scene would store: the target, its type and method by name, and the bool
// to pass.
UiEventBinding ShowOrHide(SceneObject& target, bool show) {
  return UiEventBinding(Ref<SceneObject>(&target), "GameObject", "SetActive", Value(show));
}

// Both event relays raise their first list on enable and their second on disable.
TEST_F(Relays, EventListsFollowEnableAndDisable) {
  for (int kind = 0; kind < 2; ++kind) {
    SceneObject& o = world.CreateObject("Relay" + std::to_string(kind));
    // Both targets start opposite to what enabling should bring, and are set again for the second
    // relay.
    a.SetActive(false);
    b.SetActive(true);
    auto wire = [&](auto& onEnable, auto& onDisable) {
      onEnable = {ShowOrHide(a, true), ShowOrHide(b, false)};
      onDisable = {ShowOrHide(a, false), ShowOrHide(b, true)};
    };
    if (kind == 0) {
      // The object is active, so Add switches it back on after the wiring and the enable list
      // fires inside this call.
      Add<EnableObjects>(o, [&](EnableObjects& r) { wire(r.OnEnableEvent, r.OnDisableEvent); });
    } else {
      Add<OnEnableandDisable>(o, [&](OnEnableandDisable& r) { wire(r._onEnable, r._onDisable); });
    }
    EXPECT_TRUE(a.ActiveSelf()) << kind;
    EXPECT_FALSE(b.ActiveSelf()) << kind;
    o.SetActive(false);
    EXPECT_FALSE(a.ActiveSelf()) << kind;
    EXPECT_TRUE(b.ActiveSelf()) << kind;
  }
}

TEST_F(Relays, EmptyEventListsDoNothing) {
  Add<EnableObjects>(panel, [](EnableObjects&) {});
  panel.SetActive(false);
  panel.SetActive(true);
  EXPECT_TRUE(a.ActiveSelf());
}

// enableNext's targets per event: the generic list whenever isSameObjects is set (even with
// the per-event lists filled), else the list of that event.
struct TargetCase {
  const char* name;
  bool same;
  // The first flag says whether the event acts at all, the second whether it shows or hides its
  // list. The next pair does the same for disabling.
  bool onEnable, enableShows;
  bool onDisable, disableShows;
  // After the enable, then after the disable: A (generic), B (on enable), C (on disable).
  bool afterEnable[3];
  bool afterDisable[3];
};

class EnableNextTargets : public Relays, public ::testing::WithParamInterface<TargetCase> {};

TEST_P(EnableNextTargets, SetsTheListOfEachEvent) {
  const TargetCase& k = GetParam();
  // All three start active, so a hide is visible at once and a target that should be left alone
  // stays true.
  a.SetActive(true);
  b.SetActive(true);
  c.SetActive(true);
  panel.SetActive(false);
  Add<enableNext>(panel, [&](enableNext& n) {
    n.isSameObjects = k.same;
    n.isOnEnable = k.onEnable;
    n.activeordisableOnEnable = k.enableShows;
    n.isOnDisable = k.onDisable;
    n.activeordisableOnDisable = k.disableShows;
    // The lists are filled in each case, even where they must be ignored, and the unset slot has
    // to be skipped.
    n.genericObjs = {Ref<SceneObject>(&a), Ref<SceneObject>()};
    n.objsforOnEnable = {Ref<SceneObject>(&b)};
    n.objsforOnDisable = {Ref<SceneObject>(&c)};
  });
  panel.SetActive(true);
  SceneObject* objs[3] = {&a, &b, &c};
  for (int i = 0; i < 3; ++i) EXPECT_EQ(objs[i]->ActiveSelf(), k.afterEnable[i]) << i;
  panel.SetActive(false);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(objs[i]->ActiveSelf(), k.afterDisable[i]) << i;
}

// In SameListHidesThenShows only A moves, although B and C are in the lists for their events. In
// OwnListsPerEvent the enable hides B and the disable hides C; B stays hidden, as the disable
// touches only its own list, which gives true, false, false.
INSTANTIATE_TEST_SUITE_P(Relays, EnableNextTargets,
                         ::testing::Values(TargetCase{"SameListHidesThenShows",
                                                      true,
                                                      true,
                                                      false,
                                                      true,
                                                      true,
                                                      {false, true, true},
                                                      {true, true, true}},
                                           TargetCase{"SameListOnlyOnDisable",
                                                      true,
                                                      false,
                                                      false,
                                                      true,
                                                      false,
                                                      {true, true, true},
                                                      {false, true, true}},
                                           TargetCase{"OwnListsPerEvent",
                                                      false,
                                                      true,
                                                      false,
                                                      true,
                                                      false,
                                                      {true, false, true},
                                                      {true, false, false}},
                                           TargetCase{"NothingAskedNothingMoves",
                                                      false,
                                                      false,
                                                      true,
                                                      false,
                                                      false,
                                                      {true, true, true},
                                                      {true, true, true}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Relays, EnableNextPlaysItsSoundOnDisable) {
  // The source sits on c and not on the panel, so it is still active when the panel goes down.
  AudioSource* sound = c.AddComponent<AudioSource>();
  sound->clip = "close";
  Add<enableNext>(panel, [&](enableNext& n) {
    n.isOnDisable = true;
    n.SoundAudioSource = sound;
  });
  EXPECT_FALSE(sound->IsPlaying());
  panel.SetActive(false);
  EXPECT_TRUE(sound->IsPlaying());
}

// The hand-over counts real time (it runs under a frozen game), and a panel hidden before it
// is due hands over nothing; shown again, it waits the whole delay from zero.
TEST_F(Relays, EnableNextHandsOverAfterItsDelayInRealTime) {
  // Game time stands still for the whole test, so only a real-time count can bring the hand-over.
  world.Time().SetTimeScale(0);
  b.SetActive(false);
  panel.SetActive(false);
  Add<enableNext>(panel, [&](enableNext& n) {
    n.disableaftersometime = true;
    n.timetodisable = 1;
    n.objTOEnableAfterSometimeDisable = Ref<SceneObject>(&b);
  });
  panel.SetActive(true);
  Run(0.5);
  panel.SetActive(false);
  // 1.5 seconds since the show, well past the 1 second delay, so a count that went on while hidden
  // would have fired by now.
  Run(1);
  EXPECT_FALSE(b.ActiveSelf()) << "hidden early, it hands over nothing";
  panel.SetActive(true);
  // Added to the 0.5 seconds of the first show this would be 1.4 and overdue; nothing has happened
  // because the count began again at zero.
  Run(0.9);
  EXPECT_TRUE(panel.ActiveSelf());
  EXPECT_FALSE(b.ActiveSelf());
  // 1.05 seconds in, the panel hides itself and shows its successor.
  Run(0.15);
  EXPECT_FALSE(panel.ActiveSelf());
  EXPECT_TRUE(b.ActiveSelf());
}

TEST_F(Relays, EnableDisableObjectsHidesOthersWhileUpAndBringsTheBannerLater) {
  panel.SetActive(false);
  c.SetActive(false);
  EnableDisableObjects& e = Add<EnableDisableObjects>(panel, [&](EnableDisableObjects& h) {
    // The unset slot lies between the two targets, so b is reached only if the walk goes on past
    // it.
    h.EnableDisableGObjects = {Ref<SceneObject>(&a), Ref<SceneObject>(), Ref<SceneObject>(&b)};
    h.bigBannerEnablTime = Ref<SceneObject>(&c);
    h.time = 1;
  });
  panel.SetActive(true);
  EXPECT_FALSE(a.ActiveSelf());
  EXPECT_FALSE(b.ActiveSelf());
  Run(0.5);
  EXPECT_FALSE(c.ActiveSelf());
  // Hidden half way through the banner's 1 second wait; the objects it covered come back at once.
  panel.SetActive(false);
  EXPECT_TRUE(a.ActiveSelf());
  EXPECT_TRUE(b.ActiveSelf());
  Run(1);
  EXPECT_FALSE(c.ActiveSelf()) << "hiding the panel cancels the banner";
  panel.SetActive(true);
  // The wait starts over with the new show, and the extra 0.05 seconds cover the frame in which it
  // ends.
  Run(1.05);
  EXPECT_TRUE(c.ActiveSelf());
  e.bigBannerEnablTime = Ref<SceneObject>();
  // Called directly with no banner set; the test only asks that it returns.
  e.ShowBannerAfterSomeTime();  // unset: nothing to show
}

TEST_F(Relays, TheMainMenuPanelShowsOncePerInstallation) {
  a.SetActive(false);
  EnableDisableObjects& e = Add<EnableDisableObjects>(
      panel, [&](EnableDisableObjects& h) { h.MainMenuPanel = Ref<SceneObject>(&a); });
  e.MainMenu();
  EXPECT_TRUE(a.ActiveSelf());
  // The stored 1 is what makes the next call do nothing, so the panel is hidden again by hand to
  // see that it stays hidden.
  EXPECT_EQ(GetPrefs(world).GetInt("MainMenu", 0), 1);
  a.SetActive(false);
  e.MainMenu();
  EXPECT_FALSE(a.ActiveSelf());
}

}  // namespace
}  // namespace sc::game
