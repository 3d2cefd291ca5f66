/*
 * Checks on which frame component coroutines wake and what ends them, by stepping a World with
 * chosen frame lengths. Waiter's routines either log the frame number after a wait or count their
 * passes, and the tests compare those records with hand-computed values. Starting a routine runs
 * it to its first wait at once, so step counts include one pass before any frame has run.
 */
#include <gtest/gtest.h>

#include "tests/engine/core/test_components.h"

namespace sc::test {
namespace {

constexpr double kFrame = 1.0 / 60.0;

class Waiter : public Component {
  SC_COMPONENT(Waiter, Component)
 public:
  std::vector<int64_t> wokeOnFrame;
  int steps = 0;

  Routine Scaled(double s) {
    co_await WaitForSeconds(s);
    wokeOnFrame.push_back(GetWorld().Time().FrameCount());
  }
  Routine Real(double s) {
    co_await WaitForSecondsRealtime(s);
    wokeOnFrame.push_back(GetWorld().Time().FrameCount());
  }
  // After n frames steps stands at n + 1, because the first pass happens inside StartRoutine.
  Routine Endless() {
    while (true) {
      ++steps;
      co_await NextFrame();
    }
  }
  Routine Ticks(int n) {
    for (int i = 0; i < n; ++i) co_await NextFixedTick();
    wokeOnFrame.push_back(GetWorld().Time().FrameCount());
  }
  // Stops every routine of its component, then starts a new one: the new one survives.
  Routine Director(Waiter* other) {
    ++steps;
    // This stops the director too, but a running coroutine cannot be cut off mid-statement: it
    // carries on to its next wait and ends there.
    StopAllRoutines();
    StartRoutine(Endless());
    // A value no frame count can take, left as proof that the director ran on after stopping
    // itself.
    other->wokeOnFrame.push_back(-1);
    co_await NextFrame();
    ++steps;  // never reached: the director ended at its wait
  }
};

class TimeTest : public ::testing::Test {
 protected:
  // The world owns the component; the reference is good until its object is destroyed.
  Waiter& Make() { return *world.CreateObject("w").AddComponent<Waiter>(); }
  void Frames(int n, double dt = kFrame) {
    for (int i = 0; i < n; ++i) world.Step(dt);
  }
  World world;
};

TEST_F(TimeTest, ScaledWaitEndsOnTheExpectedFrameDespiteDrift) {
  Waiter& w = Make();
  w.StartRoutine(w.Scaled(1.5));
  Frames(100);
  ASSERT_EQ(w.wokeOnFrame.size(), 1u);
  // 90 frames of 1/60 s make 1.5 s, but 1/60 is inexact and the running sum may land just short.
  // Without some tolerance the wait would then end on frame 91.
  EXPECT_EQ(w.wokeOnFrame[0], 90);
}

TEST_F(TimeTest, TimeScaleTable) {
  struct Row {
    float scale;
    int frames;
    int expectedTicks;
    bool scaledWaitDone;  // 0.5 s scaled wait
    bool realWaitDone;    // 0.5 s real wait
  };
  // Ticks are scaled time divided by 0.02 s: 30 frames at full speed are 0.5 s and 25 ticks, 60
  // frames at 0.2 are 0.2 s and 10 ticks. Real waits ignore the scale, so they finish even when
  // time stands still.
  const Row rows[] = {
      {1.0f, 30, 25, true, true},
      {0.0f, 60, 0, false, true},
      {0.2f, 60, 10, false, true},
      {0.00001f, 60, 0, false, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.scale);
    // A fresh world for each row, so elapsed time and tick counts start from zero; the fixture's
    // world is not used here.
    World w;
    Waiter& a = *w.CreateObject("a").AddComponent<Waiter>();
    Waiter& b = *w.CreateObject("b").AddComponent<Waiter>();
    auto* rec = w.CreateObject("r").AddComponent<Recorder>();
    w.Time().SetTimeScale(row.scale);
    a.StartRoutine(a.Scaled(0.5));
    b.StartRoutine(b.Real(0.5));
    for (int i = 0; i < row.frames; ++i) w.Step(kFrame);
    EXPECT_EQ(rec->fixedUpdates, row.expectedTicks);
    EXPECT_EQ(!a.wokeOnFrame.empty(), row.scaledWaitDone);
    EXPECT_EQ(!b.wokeOnFrame.empty(), row.realWaitDone);
  }
}

TEST_F(TimeTest, DeltaInsidePhysicsTickIsTheTickLength) {
  Frames(1);
  EXPECT_FLOAT_EQ(world.Time().DeltaTime(), static_cast<float>(kFrame));
  // Opened by hand to look at the time between the two calls. Inside a tick DeltaTime reports the
  // tick length, not the frame length, so code shared by both kinds of update can read one value.
  world.Time().BeginFixedTick();
  EXPECT_FLOAT_EQ(world.Time().DeltaTime(), 0.02f);
  world.Time().EndFixedTick();
}

TEST_F(TimeTest, RealWaitShorterThanAFrameEndsNextFrame) {
  Waiter& w = Make();
  Frames(1);
  w.StartRoutine(w.Real(0.001));
  Frames(1);
  ASSERT_EQ(w.wokeOnFrame.size(), 1u);
  // The wait starts after frame 1 has finished, so the earliest frame that can end it is frame 2.
  EXPECT_EQ(w.wokeOnFrame[0], 2);
}

TEST_F(TimeTest, RoutineRunsToFirstWaitAtOnce) {
  Waiter& w = Make();
  w.StartRoutine(w.Endless());
  EXPECT_EQ(w.steps, 1);
  Frames(3);
  EXPECT_EQ(w.steps, 4);
}

TEST_F(TimeTest, FixedTickWaits) {
  Waiter& w = Make();
  w.StartRoutine(w.Ticks(3));
  // Each frame is exactly one tick long, so the third tick wait ends in frame 3.
  Frames(3, 0.02);
  ASSERT_EQ(w.wokeOnFrame.size(), 1u);
  EXPECT_EQ(w.wokeOnFrame[0], 3);
}

TEST_F(TimeTest, RoutinesEndForGoodOnDeactivateAndDestroy) {
  Waiter& w = Make();
  w.StartRoutine(w.Endless());
  Frames(2);
  // steps is 3 by now, one at the start and two from the frames. Hiding the object must end the
  // routine for good, so the three later frames add nothing.
  w.Object().SetActive(false);
  w.Object().SetActive(true);
  Frames(3);
  EXPECT_EQ(w.steps, 3) << "not resumed when shown again";
  EXPECT_EQ(world.Routines().Count(), 0);

  Waiter& d = Make();
  d.StartRoutine(d.Endless());
  world.Destroy(&d.Object());
  Frames(2);
  EXPECT_EQ(world.Routines().Count(), 0);
}

TEST_F(TimeTest, DisablingAComponentKeepsItsRoutines) {
  Waiter& w = Make();
  w.StartRoutine(w.Endless());
  // Unlike deactivating the object, switching off the component leaves its routines running: 1 + 2
  // frames = 3.
  w.SetEnabled(false);
  Frames(2);
  EXPECT_EQ(w.steps, 3);
}

TEST_F(TimeTest, StopAllFromInsideARoutineLetsLaterRoutinesLive) {
  Waiter& w = Make();
  Waiter& other = Make();
  w.StartRoutine(w.Endless());
  other.StartRoutine(other.Endless());
  // Order matters: the old endless routine has to exist before the director stops everything. If
  // the stop also caught the new one, steps would stay at 3; if it missed the old one or the
  // director, two frames would add more than 2.
  w.StartRoutine(w.Director(&other));
  EXPECT_EQ(w.steps, 3) << "endless once, director once, the new endless once";
  Frames(2);
  EXPECT_EQ(w.steps, 5) << "only the new endless routine goes on";
  EXPECT_EQ(world.Routines().CountFor(w), 1);
  EXPECT_EQ(world.Routines().CountFor(other), 1) << "another component's routines are untouched";
}

TEST_F(TimeTest, StoppingByHandleAndSeveralCopies) {
  Waiter& w = Make();
  RoutineHandle a = w.StartRoutine(w.Endless());
  w.StartRoutine(w.Endless());
  Frames(1);
  // Two copies run independently: two passes at the start and two in the frame. With one stopped,
  // the next frame adds a single pass.
  EXPECT_EQ(w.steps, 4);
  w.StopRoutine(a);
  Frames(1);
  EXPECT_EQ(w.steps, 5);
}

TEST_F(TimeTest, StartingOnAnInactiveObjectWarns) {
  LogCapture log;
  Waiter& w = Make();
  w.Object().SetActive(false);
  // The coroutine object is created before StartRoutine refuses it. steps staying at 0 shows that
  // calling Endless does not run its body.
  EXPECT_FALSE(w.StartRoutine(w.Endless()));
  EXPECT_EQ(w.steps, 0);
  EXPECT_EQ(log.Lines().size(), 1u);
}

}  // namespace
}  // namespace sc::test
