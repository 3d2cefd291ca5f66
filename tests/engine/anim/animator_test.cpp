/*
 * Drives an Animator frame by frame and checks what comes out of it: events, state changes, and
 * the move and IK callbacks. The Rig on the same object logs each event with its frame number, so
 * the tests compare both order and timing. The fixture builds an inactive robot with three states;
 * a test may still alter them, then calls Start() to activate it and Frames() to advance the
 * world.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/anim_types.h"
#include "engine/anim/animator.h"

namespace sc {
namespace {

constexpr double kFrame = 1.0 / 60.0;

// Receives animation events and the animator hooks, noting the frame of each.
class Rig : public Component {
  SC_COMPONENT(Rig, Component)
 public:
  std::vector<std::string> log;
  int moves = 0;
  int ikPasses = 0;
  bool aimLeftHand = true;
  std::string playOnLand;

  void Note(const std::string& what) {
    log.push_back(what + "@" + std::to_string(GetWorld().Time().FrameCount()));
  }
  void Land() {
    Note("Land");
    if (!playOnLand.empty()) GetComponent<Animator>()->Play(playOnLand);
  }
  void JumpEnd() { Note("JumpEnd"); }
  void Step(int foot) { Note("Step" + std::to_string(foot)); }
  void OnAnimatorMove() override { ++moves; }
  // Reads the weight before setting it, to catch one left over from the pass before. The weight of
  // 3 is out of range on purpose: a test expects it back as 1.
  void OnAnimatorIK(int layer) override {
    ASSERT_EQ(layer, 0);
    ++ikPasses;
    Animator* a = GetComponent<Animator>();
    EXPECT_EQ(a->GetIKPositionWeight(AvatarIKGoal::LeftHand), 0) << "weights start each pass at 0";
    if (!aimLeftHand) return;
    a->SetIKPosition(AvatarIKGoal::LeftHand, {1, 2, 3});
    a->SetIKPositionWeight(AvatarIKGoal::LeftHand, 3);
  }
  // Events name their target as text; registering the methods here is what lets "Land" reach
  // Land().
  static void Describe(TypeBuilder<Rig>& t) {
    SC_OP(t, Land);
    SC_OP(t, JumpEnd);
    SC_OP(t, Step);
  }
};

AnimationEvent Event(float time, const char* op, Value arg = {}) {
  AnimationEvent e;
  e.time = time;
  e.operation = op;
  e.argument = std::move(arg);
  return e;
}

class AnimatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InstallAnimServices(world);
    SceneObject& o = world.CreateObject("robot");
    // Inactive until Start(), so that the states and transitions are filled in before the animator
    // wakes.
    o.SetActive(false);
    rig = o.AddComponent<Rig>();
    animator = o.AddComponent<Animator>();
    animator->states = {
        {"Jump", 1.0f, false, {Event(0.5f, "Land"), Event(1.0f, "JumpEnd")}, "Run"},
        {"Run", 0.5f, true, {Event(0, "Step", 0), Event(0.25f, "Step", 1)}, ""},
        {"Idle", 2.0f, true, {}, ""},
    };
    animator->transitions = {{"Any", "Idle", "Stop", true}, {"Idle", "Run", "isRun", true}};
  }
  void Start() { animator->Object().SetActive(true); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Step(kFrame);
  }

  World world;
  Rig* rig = nullptr;
  Animator* animator = nullptr;
};

TEST_F(AnimatorTest, EventsFireWhenTheirTimePassesAndTheEndEntersTheNextState) {
  Start();
  // Land is due at 0.5 s, which is frame 30 at 60 frames a second, so frame 29 must still be
  // silent.
  Frames(29);
  EXPECT_TRUE(rig->log.empty());
  Frames(1);
  EXPECT_EQ(rig->log, (std::vector<std::string>{"Land@30"}));
  Frames(30);
  // The clip ends on frame 60: its end event, then Run starts in the same frame.
  EXPECT_EQ(rig->log, (std::vector<std::string>{"Land@30", "JumpEnd@60", "Step0@60"}));
  EXPECT_EQ(animator->CurrentStateName(), "Run");
  // Run lasts 0.5 s, or 30 frames, from frame 60: Step1 comes 15 frames in, at 75, the loop
  // restarts at 90, and Step1 returns at 105.
  Frames(45);
  EXPECT_EQ(rig->log, (std::vector<std::string>{"Land@30", "JumpEnd@60", "Step0@60", "Step1@75",
                                                "Step0@90", "Step1@105"}));
}

TEST_F(AnimatorTest, TriggersAreConsumedAndBoolsHoldTransitions) {
  Start();
  animator->SetTrigger("Stop");
  Frames(1);
  EXPECT_TRUE(animator->IsInState("Idle"));
  EXPECT_FALSE(animator->GetBool("Stop")) << "the transition consumed the trigger";
  animator->SetBool("isRun", true);
  Frames(2);
  EXPECT_TRUE(animator->IsInState("Run"));
  animator->SetTrigger("Unused");
  animator->SetTrigger("Stop");
  // isRun is still true, so finding Idle after this one frame also shows that no second transition
  // follows within it.
  Frames(1);
  EXPECT_TRUE(animator->IsInState("Idle"));
  EXPECT_TRUE(animator->GetBool("Unused")) << "no transition took it";
  animator->ResetTrigger("Unused");
  EXPECT_FALSE(animator->GetBool("Unused"));
  int id = Animator::StringToHash("speed");
  animator->SetFloat(id, 2.5f);
  EXPECT_EQ(animator->GetFloat("speed"), 2.5f);
}

TEST_F(AnimatorTest, AnEventThatPlaysAnotherStateDropsTheRest) {
  rig->playOnLand = "Idle";
  // Both events fall due on frame 30; Land comes first and switches to Idle, so JumpEnd must not
  // follow.
  animator->states[0].events = {Event(0.5f, "Land"), Event(0.5f, "JumpEnd")};
  Start();
  Frames(30);
  EXPECT_EQ(rig->log, (std::vector<std::string>{"Land@30"}));
  EXPECT_TRUE(animator->IsInState("Idle"));
}

TEST_F(AnimatorTest, HooksRunOncePerFrameWhileEnabledAndIKIsRecordedPerPass) {
  Start();
  Frames(3);
  EXPECT_EQ(rig->moves, 3);
  EXPECT_EQ(rig->ikPasses, 3);
  EXPECT_EQ(animator->IKPassCount(), 3);
  EXPECT_EQ(animator->Goal(AvatarIKGoal::LeftHand).position, (Vec3{1, 2, 3}));
  EXPECT_EQ(animator->GetIKPositionWeight(AvatarIKGoal::LeftHand), 1) << "clamped";
  rig->aimLeftHand = false;
  // No goal is set in this pass, so the weight of 1 from the last one must not remain.
  Frames(1);
  EXPECT_EQ(animator->GetIKPositionWeight(AvatarIKGoal::LeftHand), 0);

  animator->SetEnabled(false);
  // These 60 frames would carry the clip past Land at 0.5 s if its clock still ran; moves stay at
  // 3 + 1 = 4.
  Frames(60);
  EXPECT_EQ(rig->moves, 4);
  EXPECT_TRUE(rig->log.empty()) << "a disabled animator fires no events";
  animator->ikPass = false;
  animator->SetEnabled(true);
  EXPECT_TRUE(animator->IsInState("Jump")) << "enabling starts the entry state";
  Frames(1);
  EXPECT_EQ(rig->moves, 5);
  EXPECT_EQ(rig->ikPasses, 4);
}

TEST_F(AnimatorTest, StatesGivenAfterWakingStartTheEntryState) {
  SceneObject& o = world.CreateObject("late");
  // Unlike the robot, this object is not deactivated first, and the animator has no states when
  // added. The entry state is expected by the end of the first frame.
  Animator* a = o.AddComponent<Animator>();
  Rig* r = o.AddComponent<Rig>();
  a->states = {{"Run", 0.5f, true, {Event(0, "Step", 0)}, ""}};
  Frames(1);
  EXPECT_TRUE(a->IsInState("Run"));
  EXPECT_EQ(r->log, (std::vector<std::string>{"Step0@1"}));
}

TEST_F(AnimatorTest, PlayAndScenesFieldsAndWarnings) {
  Start();
  LogCapture log;
  animator->Play("Nope");
  EXPECT_EQ(log.Count("Animator.Play: robot has no state Nope"), 1);
  ASSERT_TRUE(animator->CallOperation("Play", Value("Run")));
  EXPECT_TRUE(animator->IsInState("Run"));
  EXPECT_EQ(animator->FireEvent("JumpEnd"), 1);

  // The state list reads back in its value form and takes the same form back.
  const FieldInfo* states = Animator::StaticType().FindField("states");
  // The value form is name, length, loop, events and next state; an event without an argument is
  // just its time and operation.
  Value v = states->get(*animator);
  ASSERT_TRUE(v.Is<ValueList>());
  EXPECT_EQ(v.As<ValueList>()->at(0).ToText(),
            "[Jump, 1, false, [[0.5, Land], [1, JumpEnd]], Run]");
  Animator* other = world.CreateObject("copy").AddComponent<Animator>();
  ASSERT_TRUE(states->set(*other, v));
  ASSERT_EQ(other->states.size(), 3u);
  EXPECT_EQ(other->states[1].events[1].argument.ToText(), "1");
  // A state given as a bare name, with no length, is refused.
  EXPECT_FALSE(states->set(*other, Value(ValueList{Value(ValueList{"NoLength"})})));
}

}  // namespace
}  // namespace sc
